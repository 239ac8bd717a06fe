// The level server of the game: keeps one level and has the level maker
// build another whenever a different level number is wanted.  A new number
// first drops every game object the engine holds; asking again for the
// same number gives the same level with its objects as they are.
//
// Load makes the default maker and has it read the workers file.  The
// default maker is the game's level generator, which game/ installs at
// start-up (game/LevelFactorySimple.cpp); world knows it only as a
// LevelMaker (world/LevelMaker.h).
#ifndef TREVALDER_LEVEL_SERVE_ON_FLY_H
#define TREVALDER_LEVEL_SERVE_ON_FLY_H

#include "foundation/SharedPtr.h"
#include "world/Level.h"

#include <string>

namespace Trevalder
{

class LevelMaker;

class LevelServeOnFly
{
public:
    // Makes the maker that Load has read the workers file.
    typedef LevelMaker* (*MakeLevelMaker)();

    LevelServeOnFly();
    ~LevelServeOnFly();

    // Installs the maker of the default maker for every server and returns
    // the one installed before.  Null (the start, and after a reset of the
    // process state until the set-ups run again) leaves Load without one.
    static MakeLevelMaker SetDefaultMaker(MakeLevelMaker make);

    // A new default maker reads the named workers file; false after a
    // report ("Couldn't open level creator file." when it cannot be opened,
    // "No level maker to read the level creator file." when none is
    // installed: then the server has no maker).
    bool Load(const std::string& name);
    // The level of the number, built when it is not the one kept.  Without
    // a maker (from Load or SetLevelFactory) nothing is built and the level
    // kept, if any, is the answer.
    Level* GetLevel(int levelId);
    // Lets go of the level kept.
    void Clear();

    void SetLevelFactory(SharedPtr<LevelMaker> pFactory);

private:
    SharedPtr<Level> m_pLevel;
    SharedPtr<LevelMaker> m_pFactory;
};

} // namespace Trevalder

#endif
