// The maker of every level that is played: loaded once from the workers
// file, then asked for a level by number.  It is the world's level maker
// (world/LevelMaker.h), which the level server drives.
#ifndef TREVALDER_LEVEL_FACTORY_H
#define TREVALDER_LEVEL_FACTORY_H

#include "foundation/SharedPtr.h"
#include "world/Level.h"
#include "world/LevelMaker.h"

namespace Trevalder
{

class File;

class LevelFactory : public LevelMaker
{
public:
    // The level of the number; never null.
    SharedPtr<Level> Create(int levelId) override = 0;
    // Reads the workers file; false after a report.
    bool Load(File* pFile) override = 0;
};

} // namespace Trevalder

#endif
