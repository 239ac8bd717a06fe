/*
 * Tests Bean on a fixture that logs played sounds, enters the running state and builds a level 3.
 * A player's touch makes a bean burst with a multicolour explosion and reverse the turn direction
 * of every stupid in the level, whatever its state. The touch plays its sound and leaves the level
 * timer unchanged. The bean then runs the bonus's round of states, BONUS_EXPLODE, OUT_OF_PLAY and
 * back to UNKNOWN, driven by the message queue.
 */
#include "game/Bean.h"

#include "engine/ConfigHack.h"
#include "engine/Engine.h"
#include "game/PowerGuage.h"
#include "game/Stupid.h"
#include "states/EngineRunning.h"
#include "support/EngineFixture.h"
#include "support/GlContext.h"
#include "support/SoundLog.h"
#include "world/Level.h"
#include "world/Player.h"
#include "world/Room.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

class BeanTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        ConfigHack();
        // The log replaces the engine's sound player so that played file names can be compared.
        // TearDown puts a fresh SoundPlayer back.
        m_pSounds = new SoundLog;
        m_pEngine->SetSoundPlayer(m_pSounds);
        // The clock starts at 0, so the bean's delayed state messages fall due at 5 and 20
        // seconds, checked at 5.01 and 20.01.
        m_pEngine->SetElapsedTime(0);
        Enter("test_a");
        m_pLevel = new Level;
        m_pLevel->SetId(3);
    }

    // An empty room 0 as the level's current room: needs GL, for its light.
    void EnterRoom()
    {
        m_pLevel->AddRoom(new Room(0, 3));
        m_pLevel->SetRoomId(0);
    }
    void TearDown() override
    {
        // Clearing objects and queued messages keeps delayed state messages from this test away
        // from the objects of the next.
        m_pEngine->ClearGameObjects();
        m_pEngine->ClearMessageQueue();
        m_pEngine->SetSoundPlayer(new SoundPlayer);
        EngineFixture::TearDown();
    }

    // The SharedPtr is made before the level gets the object, so the test keeps its own reference
    // for the later checks.
    template <class T>
    SharedPtr<T> Add(T* pObject, int id)
    {
        SharedPtr<T> held(pObject);
        pObject->SetId(id);
        m_pLevel->AddGameObject(held.GetPtr());
        return held;
    }

    SoundLog* m_pSounds = 0;
    SharedPtr<Level> m_pLevel;
};

} // namespace

// Every stupid of the room turns the other way, walking, waiting to wake or
// at home; a second bean turns them back.  A bean adds no time.
TEST_F(BeanTest, TwoBeansGiveEveryStupidBackItsTurnDirection)
{
    REQUIRE_GL();
    EnterRoom();
    const struct
    {
        State state;
        float turn;
    } stupids[] = {{UNKNOWN, 90}, {UNKNOWN, -90}, {OUT_OF_PLAY, 90}, {DEAD, -90}};
    std::vector<SharedPtr<Stupid>> held;
    int id = 101;
    for (const auto& s : stupids)
    {
        SharedPtr<Stupid> pStupid = Add(new Stupid, id++);
        pStupid->SetTurnDirection(s.turn);
        pStupid->SetState(s.state);
        held.push_back(pStupid);
    }
    SharedPtr<Bean> pFirst = Add(new Bean, 201);
    SharedPtr<Bean> pSecond = Add(new Bean, 202);
    EXPECT_TRUE(dynamic_cast<ExplosionEffectMulticolour*>(pFirst->GetBurst()));
    EXPECT_STREQ("bean", pFirst->GetTypeName());
    PowerGuage* pTimer = ER()->GetLevelTimer();
    pTimer->SetPowerTime(180);
    // A full time of 180 less 100 leaves 80, the figure checked after both touches.
    pTimer->IncreaseTime(-100);

    pFirst->HandlePlayerCollision(m_pEngine->GetPlayer());
    EXPECT_EQ(BONUS_EXPLODE, pFirst->GetState());
    for (size_t i = 0; i < held.size(); ++i)
    {
        EXPECT_EQ(-stupids[i].turn, held[i]->GetTurnDirection()) << i;
        EXPECT_EQ(stupids[i].state, held[i]->GetState()) << i;
    }
    pFirst->HandlePlayerCollision(m_pEngine->GetPlayer()); // exploding: nothing
    pSecond->HandlePlayerCollision(0);                     // no player: nothing
    for (size_t i = 0; i < held.size(); ++i)
    {
        EXPECT_EQ(-stupids[i].turn, held[i]->GetTurnDirection()) << i;
    }
    pSecond->HandlePlayerCollision(m_pEngine->GetPlayer());
    for (size_t i = 0; i < held.size(); ++i)
    {
        EXPECT_EQ(stupids[i].turn, held[i]->GetTurnDirection()) << i;
    }
    EXPECT_EQ(80, pTimer->GetRemainingTime());
    std::string sound = m_pEngine->GetConfigValue("data_dir") + "button112.wav";
    // One sound for each touch that takes effect: the touch while exploding and the one with no
    // player play nothing.
    EXPECT_EQ((std::vector<std::string>{sound, sound}), m_pSounds->played);

    // Its round of states is the bonus's.
    m_pEngine->SetElapsedTime(5.01);
    m_pEngine->UpdateMessageQueue();
    EXPECT_EQ(OUT_OF_PLAY, pFirst->GetState());
    m_pEngine->SetElapsedTime(20.01);
    m_pEngine->UpdateMessageQueue();
    EXPECT_EQ(UNKNOWN, pFirst->GetState());
}
