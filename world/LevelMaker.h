// What builds the levels the level server serves (world/LevelServeOnFly.h):
// it reads its file once, then is asked for a level by number.  The game's
// level generator implements it (game/LevelFactory.h) and installs the
// maker the server makes by default at start-up, so that world drives the
// building of levels without knowing the game's folders.
#ifndef TREVALDER_LEVEL_MAKER_H
#define TREVALDER_LEVEL_MAKER_H

#include "foundation/SharedPtr.h"
#include "world/Level.h"

namespace Trevalder
{

class File;

class LevelMaker : public Shareable
{
public:
    // The level of the number; never null.
    virtual SharedPtr<Level> Create(int levelId) = 0;
    // Reads the maker's file; false after a report.
    virtual bool Load(File* pFile) = 0;
};

} // namespace Trevalder

#endif
