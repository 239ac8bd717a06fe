// The maker of every level that is played: loaded once from the workers
// file, then asked for a level by number.
#ifndef TREVALDER_LEVEL_FACTORY_H
#define TREVALDER_LEVEL_FACTORY_H

#include "foundation/SharedPtr.h"
#include "world/Level.h"

namespace Trevalder
{

class File;

class LevelFactory : public Shareable
{
public:
    // The level of the number; never null.
    virtual SharedPtr<Level> Create(int levelId) = 0;
    // Reads the workers file; false after a report.
    virtual bool Load(File* pFile) = 0;
};

} // namespace Trevalder

#endif
