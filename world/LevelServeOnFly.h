// The level server of the game: keeps one level and has the level factory
// build another whenever a different level number is wanted.  A new number
// first drops every game object the engine holds; asking again for the
// same number gives the same level with its objects as they are.
//
// Load makes the factory and has it read the workers file.
#ifndef TREVALDER_LEVEL_SERVE_ON_FLY_H
#define TREVALDER_LEVEL_SERVE_ON_FLY_H

#include "foundation/SharedPtr.h"
#include "world/Level.h"

#include <string>

namespace Trevalder
{

class LevelFactory;

class LevelServeOnFly
{
public:
    LevelServeOnFly();
    ~LevelServeOnFly();

    // A new factory reads the named workers file; false after a report
    // ("Couldn't open level creator file." when it cannot be opened).
    bool Load(const std::string& name);
    // The level of the number, built when it is not the one kept.  Without
    // a factory (from Load or SetLevelFactory) nothing is built and the
    // level kept, if any, is the answer.
    Level* GetLevel(int levelId);
    // Lets go of the level kept.
    void Clear();

    void SetLevelFactory(SharedPtr<LevelFactory> pFactory);

private:
    SharedPtr<Level> m_pLevel;
    SharedPtr<LevelFactory> m_pFactory;
};

} // namespace Trevalder

#endif
