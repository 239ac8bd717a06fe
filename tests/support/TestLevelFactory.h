// A level factory for tests of what plays levels without the level
// generator: level N gets rooms 0 and 1, each with the named scene (none
// when the name is empty), and no current room.  It counts the levels it
// built and those still alive.
//
// LevelServerWith installs one in the level server for a test's life and
// empties the server afterwards.
#ifndef TREVALDER_TEST_TEST_LEVEL_FACTORY_H
#define TREVALDER_TEST_TEST_LEVEL_FACTORY_H

#include "game/LevelFactory.h"
#include "support/TestRoom.h"
#include "world/LevelServeOnFly.h"

#include <string>

namespace Trevalder
{

class TestLevelFactory : public LevelFactory
{
public:
    explicit TestLevelFactory(const std::string& sceneName = "") : m_sceneName(sceneName)
    {
        built = 0;
        alive = 0;
    }

    // A level that counts itself among the living (a level may outlive the
    // factory, so the counts are class-wide).
    class CountedLevel : public Level
    {
    public:
        CountedLevel() { ++alive; }
        ~CountedLevel() override { --alive; }
    };

    SharedPtr<Level> Create(int levelId) override
    {
        ++built;
        SharedPtr<Level> pLevel(new CountedLevel);
        pLevel->SetId(levelId);
        for (int roomId : {0, 1})
        {
            SharedPtr<Room> pRoom = m_sceneName.empty() ? SharedPtr<Room>(new Room(roomId, levelId))
                                                        : RoomOfScene(roomId, levelId, m_sceneName);
            pRoom->SetLevel(pLevel.GetPtr());
            pLevel->AddRoom(pRoom);
        }
        return pLevel;
    }
    bool Load(File*) override { return true; }

    static inline int built = 0;
    static inline int alive = 0;

private:
    std::string m_sceneName;
};

class LevelServerWith
{
public:
    explicit LevelServerWith(TestLevelFactory* pFactory) : m_pFactory(pFactory)
    {
        Server()->Clear();
        Server()->SetLevelFactory(m_pFactory);
    }
    ~LevelServerWith()
    {
        Server()->Clear();
        Server()->SetLevelFactory(SharedPtr<LevelFactory>());
    }
    static LevelServeOnFly* Server() { return Singleton<LevelServeOnFly>::Instance(); }
    TestLevelFactory* operator->() { return m_pFactory.GetPtr(); }

private:
    SharedPtr<TestLevelFactory> m_pFactory;
};

} // namespace Trevalder

#endif
