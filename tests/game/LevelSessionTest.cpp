/*
 * Checks how game content reaches the current level session. LevelSession::Find goes through a
 * finder installed with SetFinder, so a test can swap in LoggedSession, which records each request
 * as text. The first test sends speed messages through the engine and compares the log. The second
 * checks that the running state is the registered session, and that its IsPlayCounted answer
 * follows the current state. The tests share the static s_session and the installed finder, so
 * each one clears the log or sets the finder before relying on it.
 */
#include "game/LevelSession.h"

#include "engine/Engine.h"
#include "engine/RecipientIds.h"
#include "foundation/Orientation.h"
#include "states/EngineRunning.h"
#include "states/EngineStateDemo.h"
#include "support/RecordingState.h"
#include "world/Message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

// A session that logs what content asks of it.
class LoggedSession : public LevelSession
{
public:
    void IncreaseScore(int points) override { calls.push_back("score " + std::to_string(points)); }
    void IncreaseLevelTime(float seconds) override { calls.push_back("time " + std::to_string(seconds)); }
    void MultPlayerSpeed(float factor) override { calls.push_back("speed x" + std::to_string(factor)); }
    void RestorePlayerSpeed() override { calls.push_back("speed restored"); }
    void ArriveThroughPortal(const Orientation&, int roomId) override
    {
        calls.push_back("portal to " + std::to_string(roomId));
    }
    bool IsPlayCounted() const override { return true; }

    // Has the finder signature that SetFinder takes, and always hands out the one static session.
    static LevelSession* Find() { return &s_session; }
    static LoggedSession s_session;
    std::vector<std::string> calls;
};
LoggedSession LoggedSession::s_session;

TEST(LevelSession, TheSpeedPowerUpReachesTheSessionAndNothingWithoutOne)
{
    Engine* pEngine = Engine::Instance();
    // With finder 0 installed, Find yields null, and the speed message has no session to reach.
    LevelSession::SetFinder(0);
    pEngine->SendGameMessage(new Message("speed", 0, 1, RecipientId::SPEED, 150));
    EXPECT_EQ(nullptr, LevelSession::Find());

    LoggedSession::s_session.calls.clear();
    LevelSession::SetFinder(&LoggedSession::Find);
    pEngine->SendGameMessage(new Message("speed", 0, 1, RecipientId::SPEED, 150));
    // Code 150 arrives as factor 1.5, which std::to_string prints with six decimals. Code 0
    // restores the speed rather than multiplying it by zero.
    pEngine->SendGameMessage(new Message("speed", 0, 1, RecipientId::SPEED, 0));
    EXPECT_EQ((std::vector<std::string>{"speed x1.500000", "speed restored"}), LoggedSession::s_session.calls);
}

// The game flow installs the running state as the session at start-up; play
// does not count while the demo is the current state.
TEST(LevelSession, IsTheRegisteredRunningStateAndCountsPlayOutsideTheDemo)
{
    Engine* pEngine = Engine::Instance();
    ASSERT_NE(nullptr, ER());
    EXPECT_EQ(static_cast<LevelSession*>(ER()), LevelSession::Find());

    std::vector<std::string>& log = RecordingState::FreshLog();
    // Registers recording states under the demo's name and a second name, so ChangeState can
    // switch to each of them in turn.
    RecordingState::Register(EngineStateDemo::Name, &log);
    RecordingState::Register("elsewhere", &log);
    pEngine->ChangeState(EngineStateDemo::Name, Engine::IMMEDIATE);
    EXPECT_FALSE(LevelSession::Find()->IsPlayCounted());
    pEngine->ChangeState("elsewhere", Engine::IMMEDIATE);
    EXPECT_TRUE(LevelSession::Find()->IsPlayCounted());

    // A recorder registered under the running state's name takes that state's place, and Find then
    // yields null.
    RecordingState::Register(EngineRunning::Name, &log);
    EXPECT_EQ(nullptr, LevelSession::Find()) << "no running state, no session";
}

} // namespace
