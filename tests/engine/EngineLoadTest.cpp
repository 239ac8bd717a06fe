/*
 * Tests Engine::Load, StartGame, the scrolling report lines and the sound paths on an
 * EngineFixture with the ConfigHack defaults applied. Load sets class-wide tuning values from the
 * configuration, then stops at the key help, which finds no icon in the empty data root. StartGame
 * keeps the saved file name and real_level, zeroes start_level and score without saving, switches
 * to showlevel, resets every held object, sets the sky to hour 18 and drops queued messages and
 * report lines.
 */
#include "engine/ConfigHack.h"
#include "engine/GameState.h"
#include "engine/SoundPlayer.h"
#include "game/ChickBehaviour.h"
#include "scene/DayNightSky.h"
#include "scene/TextWriter.h"
#include "support/EngineFixture.h"
#include "support/ReportCapture.h"
#include "world/Body.h"
#include "world/GameObject.h"
#include "world/Message.h"

#include <gtest/gtest.h>

using namespace Trevalder;

namespace
{
// Report and state-log lines, compared in order.
typedef std::vector<std::string> Lines;

class EngineLoadTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        ConfigHack();
    }
};

TEST_F(EngineLoadTest, LoadStopsAtTheFirstStepThatFails)
{
    m_pEngine->SetConfigValue("gravity", "0.5");
    m_pEngine->SetConfigValue("chick_far", "12");
    m_pEngine->SetShowKeys(false);
    ReportCapture reports;
    EXPECT_FALSE(m_pEngine->Load());
    // The class-wide tuning values come first.
    EXPECT_FLOAT_EQ(Body::s_g, 0.5f);
    EXPECT_FLOAT_EQ(ChickBehaviour::s_far, 12.0f);
    // The key help comes third and finds no key icon in the empty data root:
    // its own lines, then the engine's, and nothing after it is loaded.
    EXPECT_EQ(reports.Lines(), Lines({"Couldn't open .BMP file: key2.bmp", "Couldn't load button icon.",
                                      "Failed to load key printer."}));
    EXPECT_FALSE(m_pEngine->GetShowKeys());
    EXPECT_TRUE(Log().empty()); // no state was loaded
}

// A bare game object with a chosen id and no bounding sphere; only its state is looked at.
class OkObject : public GameObject
{
public:
    explicit OkObject(int id) { SetId(id); }
    void Draw() override {}
    const BoundingSphere* GetBoundingSphere() const override { return 0; }
    void CreateBoundingSphere(const Matrix&) override {}
    const char* GetTypeName() const override { return "ok"; }
};

TEST_F(EngineLoadTest, StartGameKeepsTheLevelReachedAndResetsTheRest)
{
    RecordingState::Register("showlevel", &Log());
    RecordingState::Register("running", &Log());
    // Saved once so the file's text can show later that StartGame writes nothing.
    GameState saved;
    saved.SetName("gs.cfg");
    saved.Set("real_level", 4.0f);
    saved.Set("score", 55.0f);
    saved.Save();
    std::string file = m_dir.Read("gs.cfg");

    SharedPtr<OkObject> pObject(new OkObject(3));
    pObject->SetState(MOVING);
    m_pEngine->HoldGameObject(1, 1, pObject);
    m_pEngine->SetElapsedTime(1.0);
    // Due at 1.5 s for object 3 with code 7; the update at 5 s below shows it was dropped, as the
    // object stays UNKNOWN.
    m_pEngine->SendGameMessage(new Message("stale", 0.5f, 0, 3, 7));
    m_pEngine->LevelCompleted();
    Enter("test_a");
    ReportError("old line");

    m_pEngine->StartGame("");

    GameState* pState = m_pEngine->GetGameState();
    EXPECT_EQ(pState->GetName(), "gs.cfg");
    EXPECT_FLOAT_EQ(pState->GetFloat("real_level"), 4.0f);
    EXPECT_EQ(pState->Get("start_level"), "0.000000");
    EXPECT_EQ(pState->Get("score"), "0.000000");
    EXPECT_EQ(m_dir.Read("gs.cfg"), file); // nothing saved
    EXPECT_EQ(Log(), Lines({"test_a.SetActive(0)", "showlevel.SetActive(1)", "showlevel.Initialise",
                            "running.Initialise"}));
    EXPECT_EQ(pObject->GetState(), UNKNOWN);
    EXPECT_FLOAT_EQ(m_pEngine->GetDayNightSky()->GetHour(), 18.0f);
    EXPECT_TRUE(m_pEngine->GetTextWriter()->GetScrollingItems().empty());
    EXPECT_FALSE(m_pEngine->IsLevelCompleted());
    m_pEngine->SetElapsedTime(5.0);
    m_pEngine->UpdateMessageQueue();
    EXPECT_EQ(pObject->GetState(), UNKNOWN); // the queued message is gone
}

TEST_F(EngineLoadTest, ReportsScrollUntilAStateSwitchClearsThem)
{
    ReportError("first");
    m_pEngine->ReportError("second");
    // A reference to the writer's list, so it shows each later clear.
    const auto& shown = m_pEngine->GetTextWriter()->GetScrollingItems();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "first");
    EXPECT_EQ(shown[1], "second");
    m_pEngine->ChangeState("test_a", Engine::IMMEDIATE);
    EXPECT_TRUE(shown.empty());
    ReportError("third");
    m_pEngine->ChangeState("test_b", Engine::FADE);
    EXPECT_TRUE(shown.empty());
    ReportError("fourth");
    // Turning the stats off clears the lines as well.
    m_pEngine->SetShowStats(false);
    EXPECT_TRUE(shown.empty());
}

TEST_F(EngineLoadTest, SongsAndSoundsGetTheirPathsFromTheDataFolder)
{
    class Recorder : public SoundPlayer
    {
    public:
        // Each override logs the call and reports success.
        bool PlayWav(const std::string& p, float) override { return calls.push_back("wav " + p), true; }
        bool PlaySong(const std::string& p) override { return calls.push_back("song " + p), true; }
        void StopSong(const std::string& p) override { calls.push_back("stop " + p); }
        Lines calls;
    };
    EXPECT_FALSE(m_pEngine->PlayWav("x.wav", 1.0f));
    EXPECT_FALSE(m_pEngine->PlaySong("y.mid"));
    Recorder* pRecorder = new Recorder;
    m_pEngine->SetSoundPlayer(pRecorder);
    m_pEngine->SetConfigValue("slash", "/");
    EXPECT_TRUE(m_pEngine->PlayWav("x.wav", 1.0f));
    EXPECT_TRUE(m_pEngine->PlaySong("a.it"));
    // Asking again for the song just started sends nothing to the player; a.it after b.it plays
    // again, so four song requests give three song calls.
    EXPECT_TRUE(m_pEngine->PlaySong("a.it"));
    EXPECT_TRUE(m_pEngine->PlaySong("b.it"));
    EXPECT_TRUE(m_pEngine->PlaySong("a.it"));
    m_pEngine->StopSong("a.it");
    // PlayWav and StopSong join the data folder and name with the slash value, giving
    // ./Data//x.wav, while PlaySong joins them directly.
    EXPECT_EQ(pRecorder->calls, Lines({"wav ./Data//x.wav", "song ./Data/a.it", "song ./Data/b.it",
                                       "song ./Data/a.it", "stop ./Data//a.it"}));
    // An empty pointer makes the engine let go of the recorder.
    m_pEngine->SetSoundPlayer(SharedPtr<SoundPlayer>());
}

} // namespace
