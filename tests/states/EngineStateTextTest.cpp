/*
 * Tests text screens: the timer that EngineStateText keeps, characters taken from the library, the
 * show-level screen's caption and start, and the level-select menu built from the saved level.
 * Each fixture derives from ScreenFixture, takes the registered state by name and loads it. The
 * tests drive it with StepFrame or Frame and with Red and PlusUp presses on the engine.
 * RecordingState entries registered under a state's name log the calls that a switch to that state
 * makes, so the tests can see where a press leads.
 */
#include "states/EngineStateText.h"

#include "scene/TextLeaf.h"
#include "scene/TextMenu.h"
#include "states/EngineStateSelectLevel.h"
#include "states/EngineStateShowLevel.h"
#include "support/RecordingState.h"
#include "support/ScreenFixture.h"
#include "support/TestLevelFactory.h"
#include "world/CharacterGameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

// A text screen whose limit and steps are exact in binary.
const float STEP = 1.0f / 32;

// A screen with a two-step limit that counts its expiries instead of acting on them.
class CountingScreen : public EngineStateText
{
public:
    // 2 * STEP is 1/16, which is exact in binary, so after two steps the elapsed time equals the
    // limit with no rounding.
    CountingScreen() { m_timeLimit = 2 * STEP; }
    void TimerExpired() override { expiries++; }
    int expiries = 0;
};

class EngineStateTextTest : public ScreenFixture
{
};

TEST_F(EngineStateTextTest, AScreenExpiresOnTheFrameAfterItsLimitAndOnEveryOneAfter)
{
    SharedPtr<CountingScreen> pScreen = new CountingScreen;
    m_pEngine->ChangeState(pScreen, Engine::IMMEDIATE);
    EXPECT_TRUE(m_pEngine->IsLetterboxOn());
    for (int frame = 0; frame < 2; frame++)
    {
        StepFrame(STEP);
        pScreen->Draw();
    }
    EXPECT_EQ(pScreen->GetElapsedTime(), pScreen->GetTimeLimit());
    EXPECT_EQ(pScreen->expiries, 0);
    StepFrame(STEP);
    pScreen->Draw();
    EXPECT_EQ(pScreen->expiries, 1);
    StepFrame(STEP);
    pScreen->Draw();
    EXPECT_EQ(pScreen->expiries, 2);

    // Shown again, it counts from the start.
    m_pEngine->ChangeState(EngineStateSelectLevel::Name, Engine::IMMEDIATE);
    EXPECT_FALSE(m_pEngine->IsLetterboxOn());
    // Leaving for the select screen turns the letterbox off, and coming back resets the elapsed
    // time to 0.
    m_pEngine->ChangeState(pScreen, Engine::IMMEDIATE);
    EXPECT_EQ(pScreen->GetElapsedTime(), 0.0f);
}

TEST_F(EngineStateTextTest, ACharacterWearsTheLibrarysCharacterOrNothing)
{
    // A known name gets the library's single mesh; "nobody" gets a character with no meshes.
    SharedPtr<CharacterGameObject> pFox = GetCharacter("fox");
    ASSERT_EQ(pFox->GetNumMeshes(), 1);
    EXPECT_EQ(GetCharacter("nobody")->GetNumMeshes(), 0);
    // A clone of its own: another fox does not share it.
    EXPECT_NE(GetCharacter("fox")->GetMesh(0), pFox->GetMesh(0));
}

class EngineStateShowLevelTest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        // When the fixture has skipped the test, SetUp returns before it touches any state.
        if (IsSkipped())
        {
            return;
        }
        m_pShowLevel = Registered<EngineStateShowLevel>(EngineStateShowLevel::Name);
        ASSERT_TRUE(m_pShowLevel->Load());
    }

    std::string Shown() const
    {
        // Gives "" when the level text is not a TextLeaf, so a missing caption fails as a wrong
        // string rather than a crash.
        const TextLeaf* pText = dynamic_cast<const TextLeaf*>(m_pShowLevel->GetLevelText().GetPtr());
        return pText ? pText->GetText() : "";
    }

    EngineStateShowLevel* m_pShowLevel = 0;
    LevelServerWith m_levels{new TestLevelFactory("meadow.comp")};
};

TEST_F(EngineStateShowLevelTest, ShowsTheNextLevelsNumberAfterTwoSpaces)
{
    for (const char* saved : {"0", "9"})
    {
        SaveLevel(saved);
        m_pEngine->ChangeState(EngineStateShowLevel::Name, Engine::IMMEDIATE_INITIALISE);
        EXPECT_EQ(Shown(), std::string(saved) == "0" ? "level  1" : "level  10");
        EXPECT_FALSE(m_pEngine->IsLetterboxOn());
        // Leaving between cases makes the next pass enter the show-level screen again.
        m_pEngine->ChangeState(EngineStateSelectLevel::Name, Engine::IMMEDIATE);
    }
}

TEST_F(EngineStateShowLevelTest, WaitsForTheStartButtonsPressAndThenPlays)
{
    SaveLevel("1");
    m_pEngine->ChangeState(EngineStateShowLevel::Name, Engine::IMMEDIATE_INITIALISE);
    // 400 frames of 1/32 s make 12.5 s, which shows that no timeout moves the screen on by itself.
    for (int frame = 0; frame < 400; frame++)
    {
        Frame(STEP);
    }
    // A release alone starts nothing and plays no sound; only the press starts the level.
    m_pEngine->Red(false);
    EXPECT_EQ(m_pEngine->GetCurrentState().GetPtr(), m_pShowLevel);
    EXPECT_TRUE(m_pSounds->played.empty());

    m_pEngine->Red(true);
    EXPECT_EQ(m_pEngine->GetCurrentState().GetPtr(), m_pRunning);
    ASSERT_EQ(m_pSounds->played.size(), 1u);
    EXPECT_NE(m_pSounds->played[0].find("button120.wav"), std::string::npos);
    // The level has started: level 2's timer is full.
    EXPECT_EQ(m_pRunning->GetLevelTimer()->GetPowerTime(), 360.0f);
    EXPECT_EQ(m_pRunning->GetLevelTimer()->GetRemainingTime(), 360.0f);
    ASSERT_NE(m_pRunning->GetLevel(), nullptr);
    EXPECT_EQ(m_pRunning->GetLevel()->GetId(), 1);
}

class EngineStateSelectLevelTest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        if (IsSkipped())
        {
            return;
        }
        m_pSelect = Registered<EngineStateSelectLevel>(EngineStateSelectLevel::Name);
        ASSERT_TRUE(m_pSelect->Load());
        // A recording state under "showlevel" logs the calls that starting from the select screen
        // makes.
        RecordingState::Register("showlevel", &m_log);
    }

    // The level-select file, written by a game state as the game writes it.
    void WriteLevelSelect(float realLevel)
    {
        // Written through a separate GameState named gamedata.cfg, which leaves the engine's own
        // game state (gs.cfg) untouched.
        GameState file;
        file.SetName("gamedata.cfg");
        file.Set("real_level", realLevel);
        file.Save();
    }

    std::vector<std::string> Items() const
    {
        std::vector<std::string> items;
        // Gives an empty list when the menu is not a TextMenu.
        const TextMenu* pMenu = dynamic_cast<const TextMenu*>(m_pSelect->GetMenu().GetPtr());
        for (int i = 0; pMenu && i < pMenu->Size(); i++)
        {
            items.push_back(dynamic_cast<const TextLeaf*>(pMenu->GetItem(i).GetPtr())->GetText());
        }
        return items;
    }

    EngineStateSelectLevel* m_pSelect = 0;
    // Bound to a freshly cleared log when the fixture is built.
    std::vector<std::string>& m_log = RecordingState::FreshLog();
};

TEST_F(EngineStateSelectLevelTest, ListsTheLevelsReachedWithTheLastSelectedAndLeavesTheGameStateFileAlone)
{
    // The engine's game state holds "7" in memory and a snapshot of gs.cfg is kept, so the end of
    // the test can show that building the menu neither reads nor rewrites them.
    m_pGameState->Set("real_level", std::string("7"));
    const std::string saved = m_saves.Read("gs.cfg");

    struct Case
    {
        bool written;
        float realLevel;
        std::vector<std::string> items;
    };
    // The cases run in order, and the first runs before any file exists. A saved level of 2 lists
    // levels 1 to 3. Both 0 and -4 list level 1 only. Choose gives the last index each time, so
    // the highest level reached starts selected.
    const std::vector<Case> cases = {
        {false, 0, {"level 1"}},
        {true, 0, {"level 1"}},
        {true, 2, {"level 1", "level 2", "level 3"}},
        {true, -4, {"level 1"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.realLevel);
        if (c.written)
        {
            WriteLevelSelect(c.realLevel);
        }
        ASSERT_TRUE(m_pSelect->Initialise());
        EXPECT_EQ(Items(), c.items);
        EXPECT_EQ(m_pSelect->GetMenu()->Choose(), static_cast<int>(c.items.size()) - 1);
    }
    EXPECT_EQ(m_pGameState->GetName(), "gs.cfg");
    EXPECT_EQ(m_pGameState->Get("real_level"), "7");
    EXPECT_EQ(m_saves.Read("gs.cfg"), saved);

    // A level far beyond play lists no more than the menu holds.
    WriteLevelSelect(1e9f);
    ASSERT_TRUE(m_pSelect->Initialise());
    EXPECT_EQ(static_cast<int>(Items().size()), EngineStateSelectLevel::MAX_ITEMS);
}

TEST_F(EngineStateSelectLevelTest, TheStartButtonsPressStartsFromTheChosenLevel)
{
    // A saved level of 2 lists three levels with index 2 selected, and the PlusUp press and
    // release move the selection to index 1.
    WriteLevelSelect(2);
    m_pEngine->ChangeState(EngineStateSelectLevel::Name, Engine::IMMEDIATE_INITIALISE);
    m_pEngine->PlusUp(true);
    m_pEngine->PlusUp(false);
    // The release alone does nothing; the press writes the chosen index 1 as real_level in memory
    // and starts the show-level screen, which logs SetActive and Initialise.
    m_pEngine->Red(false);
    EXPECT_EQ(m_pEngine->GetCurrentState().GetPtr(), m_pSelect);
    m_pEngine->Red(true);
    EXPECT_EQ(m_pGameState->GetFloat("real_level"), 1.0f);
    EXPECT_EQ(m_log, (std::vector<std::string>{"showlevel.SetActive(1)", "showlevel.Initialise"}));
    // Not saved.
    EXPECT_FALSE(m_saves.Exists("gs.cfg"));
}

} // namespace
