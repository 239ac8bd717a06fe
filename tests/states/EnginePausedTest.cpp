#include "states/EnginePaused.h"

#include "engine/Keymap.h"
#include "scene/TextLeaf.h"
#include "states/EngineStateShowLevel.h"
#include "support/ScreenFixture.h"
#include "support/TestLevelFactory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

class EnginePausedTest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        if (IsSkipped())
        {
            return;
        }
        std::filesystem::copy_file(std::string(VORN_BUILD_DIR) + "/keymap.cfg", m_saves.Path() + "keymap.cfg");
        ASSERT_TRUE(m_pEngine->GetKeymap()->Load("keymap.cfg"));
        m_pPaused = Registered<EnginePaused>(EnginePaused::Name);
        ASSERT_TRUE(m_pPaused->Load());
        ASSERT_TRUE(Registered<EngineStateShowLevel>(EngineStateShowLevel::Name)->Load());
        m_pRunning->OnNewGame();
    }

    // Play, then the start button, as typed.
    void Pause()
    {
        m_pEngine->ChangeState(EngineRunning::Name, Engine::IMMEDIATE);
        m_pRunning->OnNewLevel();
        Type(' ');
        ASSERT_EQ(Current(), m_pPaused);
    }
    void Type(char key)
    {
        m_pEngine->OnKey(key, true);
        m_pEngine->OnKey(key, false);
    }
    // Selects the item and chooses it with Blue.
    void Pick(int item)
    {
        m_pPaused->GetMenu()->SetSelected(item);
        m_pEngine->Blue(true);
        m_pEngine->Blue(false);
    }
    EngineState* Current() const { return m_pEngine->GetCurrentState().GetPtr(); }
    int Selected() const { return m_pPaused->GetMenu()->Choose(); }

    EnginePaused* m_pPaused = 0;
    LevelServerWith m_levels{new TestLevelFactory("meadow.comp")};
};

// README.md's "The pause menu" describes these: among them, "back", the
// first item of the controls and camera menus, goes back to the top menu
// and saves nothing ({2, 0} and {3, 0}).
TEST_F(EnginePausedTest, EachItemDoesWhatItSaysAndSavesTheStylesItChooses)
{
    for (EnginePaused::MenuType menu : {EnginePaused::MENU_CONTROLS, EnginePaused::MENU_CAMERA})
    {
        const TextLeaf* pFirst = dynamic_cast<const TextLeaf*>(m_pPaused->GetMenu(menu)->GetItem(0).GetPtr());
        ASSERT_NE(pFirst, nullptr);
        EXPECT_EQ(pFirst->GetText(), "back") << menu;
    }
    struct Case
    {
        std::vector<int> picks; // from the top menu
        EnginePaused::MenuType menu; // when the pause screen stays
        const char* controlStyle;    // saved; empty when nothing is
        const char* cameraStyle;
    };
    const EnginePaused::MenuType RESUMED = EnginePaused::NUM_MENUS;
    const std::vector<Case> cases = {
        {{0}, RESUMED, "", ""},
        {{1}, EnginePaused::MENU_CONFIRM_RESTART, "", ""},
        {{1, 0}, EnginePaused::MENU_TOP, "", ""},
        {{2}, EnginePaused::MENU_CONTROLS, "", ""},
        {{2, 0}, EnginePaused::MENU_TOP, "", ""},
        {{2, 1}, RESUMED, "rkeys", "follow"},
        {{2, 2}, RESUMED, "dirkeys", "fixed"},
        {{2, 3}, EnginePaused::MENU_KEY_CONFIG, "rkeys", "follow"},
        {{2, 5}, RESUMED, "mouse", "follow"},
        {{3}, EnginePaused::MENU_CAMERA, "", ""},
        {{3, 0}, EnginePaused::MENU_TOP, "", ""},
        {{3, 1}, RESUMED, "", "follow"},
        {{3, 2}, RESUMED, "", "vorn_cam"},
        {{2, 3, 0}, RESUMED, "rkeys", "follow"},
        {{2, 3, 6}, EnginePaused::MENU_AWAIT_KEY, "rkeys", "follow"},
    };
    for (const Case& c : cases)
    {
        std::string path;
        for (int pick : c.picks)
        {
            path += std::to_string(pick) + " ";
        }
        SCOPED_TRACE(path);
        std::filesystem::remove(m_saves.Path() + "gs.cfg");
        m_pGameState->Set("control_style", 0.0f);
        m_pGameState->Set("camera_style", 0.0f);
        Pause();
        m_pSounds->played.clear();
        for (int pick : c.picks)
        {
            Pick(pick);
        }
        EXPECT_EQ(m_pSounds->played.size(), c.picks.size());
        EXPECT_NE(m_pSounds->played.back().find("button116.wav"), std::string::npos);
        if (c.menu == RESUMED)
        {
            EXPECT_EQ(Current(), m_pRunning);
            EXPECT_FALSE(m_pEngine->IsFrozen());
        }
        else
        {
            EXPECT_EQ(Current(), m_pPaused);
            EXPECT_EQ(m_pPaused->GetMenuType(), c.menu);
            EXPECT_EQ(m_pPaused->IsWaitingForKey(), c.menu == EnginePaused::MENU_AWAIT_KEY);
            EXPECT_TRUE(m_pEngine->IsFrozen());
        }
        const std::string saved = m_saves.Read("gs.cfg");
        for (const std::string& entry : {std::string("control_style ") + c.controlStyle,
                                         std::string("camera_style ") + c.cameraStyle})
        {
            bool chosen = entry.back() != ' ';
            EXPECT_EQ(saved.find(entry + "\n") != std::string::npos, chosen) << entry;
        }
    }
}

TEST_F(EnginePausedTest, WithoutAJoystickItsItemIsSilentAndDoesNothing)
{
    m_pEngine->SetJoystickEnabled(false);
    Pause();
    Pick(2);
    m_pSounds->played.clear();
    Pick(4);
    EXPECT_TRUE(m_pSounds->played.empty());
    EXPECT_EQ(m_pPaused->GetMenuType(), EnginePaused::MENU_CONTROLS);
    EXPECT_FALSE(m_saves.Read("gs.cfg").find("joystick") != std::string::npos);

    m_pEngine->SetJoystickEnabled(true);
    Pick(0);
    Pick(2);
    Pick(4);
    EXPECT_EQ(Current(), m_pRunning);
    EXPECT_EQ(m_pGameState->Get("control_style"), "joystick");
}

// A player counting presses lands where they counted: the first press of
// an up or down key after the pause opens moves the selection, in the top
// menu and in every menu it opens.
TEST_F(EnginePausedTest, EveryKeyPressMovesTheSelectionTheFirstAfterPausingIncluded)
{
    Pause();
    Type('s');
    EXPECT_EQ(Selected(), 1);
    Type('s');
    EXPECT_EQ(Selected(), 2);
    Type('w');
    EXPECT_EQ(Selected(), 1);

    struct Case
    {
        std::vector<int> picks; // from the top menu, after a fresh pause
        EnginePaused::MenuType menu;
    };
    const Case cases[] = {
        {{2}, EnginePaused::MENU_CONTROLS},
        {{3}, EnginePaused::MENU_CAMERA},
        {{1}, EnginePaused::MENU_CONFIRM_RESTART},
        {{2, 3}, EnginePaused::MENU_KEY_CONFIG},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.menu);
        Pause();
        for (int pick : c.picks)
        {
            Pick(pick);
        }
        ASSERT_EQ(m_pPaused->GetMenuType(), c.menu);
        const int before = Selected();
        const char key = before + 1 < m_pPaused->GetMenu()->Size() ? 's' : 'w';
        Type(key);
        EXPECT_EQ(Selected(), key == 's' ? before + 1 : before - 1);
    }
}

// The stick keeps its latch: held over as the pause opens, it moves nothing
// until it has been seen centred, whatever keys are pressed meanwhile, and
// then one deflection moves one item.
TEST_F(EnginePausedTest, AStickHeldAsThePauseOpensWaitsForTheCentre)
{
    m_pEngine->ChangeState(EngineRunning::Name, Engine::IMMEDIATE);
    m_pRunning->OnNewLevel();
    m_pEngine->JoyY(-1.0f); // held down in play
    Type(' ');
    ASSERT_EQ(Current(), m_pPaused);
    m_pEngine->JoyY(-1.0f); // the next polls, still held
    m_pEngine->JoyY(-1.0f);
    EXPECT_EQ(Selected(), 0);
    Type('s');
    EXPECT_EQ(Selected(), 1);
    m_pEngine->JoyY(-1.0f);
    EXPECT_EQ(Selected(), 1);
    m_pEngine->JoyY(0.0f);
    m_pEngine->JoyY(-1.0f);
    m_pEngine->JoyY(-1.0f);
    EXPECT_EQ(Selected(), 2);
}

TEST_F(EnginePausedTest, MenusKeepOrResetTheirSelection)
{
    Pause();
    Type('s');
    Type('s');
    EXPECT_EQ(Selected(), 2);

    // The top menu keeps its selection while the pause lasts.
    Pick(2);
    Pick(0);
    EXPECT_EQ(m_pPaused->GetMenuType(), EnginePaused::MENU_TOP);
    EXPECT_EQ(Selected(), 2);

    // The confirmation always opens at "no"; its "yes" restarts the level.
    Pick(1);
    Type('s');
    EXPECT_EQ(Selected(), 1);
    m_pRunning->GetLevelTimer()->SetPowerTime(5);
    m_pEngine->Red(true);
    EXPECT_EQ(m_pRunning->GetLevelTimer()->GetRemainingTime(), 180.0f);
    EXPECT_TRUE(m_pEngine->IsFading());
    for (int frame = 0; frame < 80 && m_pEngine->IsFading(); frame++)
    {
        Frame(0.04f);
    }
    EXPECT_EQ(Current(), Registered<EngineStateShowLevel>(EngineStateShowLevel::Name));
    EXPECT_FALSE(m_pEngine->IsFrozen());
    Pause();
    EXPECT_EQ(Selected(), 0);
    Pick(1);
    EXPECT_EQ(Selected(), 0);
}

TEST_F(EnginePausedTest, AWaitBindsTheNextLetterOrDigitOnItsReleaseAndLosesNoKey)
{
    Pause();
    Pick(2);
    Pick(3);
    ASSERT_EQ(m_pPaused->GetMenuType(), EnginePaused::MENU_KEY_CONFIG);

    // Chosen with e (Blue), whose own release must not end the wait.
    m_pPaused->GetMenu()->SetSelected(1);
    m_pEngine->OnKey('e', true);
    ASSERT_TRUE(m_pPaused->IsWaitingForKey());
    m_pEngine->OnKey('e', false);
    EXPECT_TRUE(m_pPaused->IsWaitingForKey());
    // Neither the select button nor a space or a comma ends it.
    m_pEngine->Blue(true);
    Type(' ');
    Type(',');
    EXPECT_TRUE(m_pPaused->IsWaitingForKey());
    m_pEngine->OnKey('k', true);
    EXPECT_TRUE(m_pPaused->IsWaitingForKey());
    m_pEngine->OnKey('k', false);
    EXPECT_FALSE(m_pPaused->IsWaitingForKey());
    EXPECT_EQ(m_pPaused->GetMenuType(), EnginePaused::MENU_KEY_CONFIG);
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(m_pEngine->GetKeymap()->GetChar(Keymap::PLUS_UP), 'k');
    EXPECT_NE(m_saves.Read("keymap.cfg").find("\n0 107\n"), std::string::npos);

    // Chosen with space, whose release the key map must see: the next space
    // chooses "done".
    m_pPaused->GetMenu()->SetSelected(6);
    m_pEngine->OnKey(' ', true);
    ASSERT_TRUE(m_pPaused->IsWaitingForKey());
    m_pEngine->OnKey(' ', false);
    Type('7');
    EXPECT_EQ(m_pEngine->GetKeymap()->GetChar(Keymap::Z), '7');
    m_pEngine->OnKey(' ', true);
    EXPECT_EQ(Current(), m_pRunning);
    m_pEngine->OnKey(' ', false);

    // The new keys play.
    float heading = m_pPlayer->GetOrientation()->yRot;
    m_pEngine->OnKey('k', true);
    EXPECT_GT(m_pPlayer->GetForwardVel(), 0.0f);
    m_pEngine->OnKey('k', false);
    EXPECT_EQ(m_pPlayer->GetOrientation()->yRot, heading);
}

TEST(EnginePausedKeys, OnlyLettersAndDigitsMayBeBound)
{
    for (char key : {'a', 'Z', '0', '9'})
    {
        EXPECT_TRUE(IsKeyValid(key)) << key;
    }
    for (char key : {' ', '\r', ',', '\0', static_cast<char>(0xe9), static_cast<char>(0xff)})
    {
        EXPECT_FALSE(IsKeyValid(key)) << static_cast<int>(key);
    }
}

} // namespace
