// A level server of hand-made level files: a levels file lists level ids
// with their level files, and every level is read from its file once and
// kept.  Nothing in the game constructs one; it is the road by which level
// files and the objects only they name reach the game.
#ifndef TREVALDER_LEVEL_SERVE_FROM_FILE_H
#define TREVALDER_LEVEL_SERVE_FROM_FILE_H

#include "foundation/SharedPtr.h"
#include "world/Level.h"

#include <map>
#include <string>

namespace Trevalder
{

class GameObjectFactory;

class LevelServeFromFile
{
public:
    // The levels' objects come from the factory given, or from the game's
    // when none is.
    explicit LevelServeFromFile(GameObjectFactory* pFactory = 0) : m_pFactory(pFactory) {}

    // Reads the levels file and builds every level it names; false after a
    // report, or when a level file fails (which reports for itself).
    bool Load(const std::string& name);
    // The file named for the level id; empty when none is.
    std::string GetLevelFilename(int levelId) const;
    // The level of the id, read from its file on the first request; null
    // when the file fails, after letting go of the level and of every
    // object its read had registered with the engine.
    Level* GetLevel(int levelId);
    // Levels stay for the life of the server.
    void Clear() {}

private:
    // Takes the level's objects out of the engine's maps.
    void ForgetLevel(Level* pLevel);

    std::map<int, SharedPtr<Level> > m_levels;
    std::map<int, std::string> m_levelFiles;
    GameObjectFactory* m_pFactory;
};

} // namespace Trevalder

#endif
