// A fixture base for tests that play a generated level of our data as the
// game does: the built data set and a GL window (BuiltWorldTest), the
// engine's whole data load over it (the states still without data of their
// own, the demo and the level-completed screen, stand in as recording
// states), saved files ("gs.cfg", and "keymap.cfg" copied from the build)
// in a fresh folder, a new game started as the title starts it and the
// saved level entered as the show-level screen's start button enters it.
// Frame runs one frame as the shell runs it, 1/30 s on.
#ifndef TREVALDER_TEST_PLAYED_LEVEL_H
#define TREVALDER_TEST_PLAYED_LEVEL_H

#include "foundation/File.h"
#include "states/EngineRunning.h"
#include "states/EngineStateDemo.h"
#include "states/EngineStateLevelCompleted.h"
#include "support/BuiltWorld.h"
#include "support/RecordingState.h"
#include "support/ReportCapture.h"
#include "support/TempDir.h"
#include "world/Player.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Trevalder
{

class PlayedLevelTest : public BuiltWorldTest
{
protected:
    static constexpr float FRAME_STEP = 1.0f / 30;

    void SetUp() override
    {
        BuiltWorldTest::SetUp();
        if (IsSkipped())
        {
            return;
        }
        std::ifstream keymap(std::string(VORN_BUILD_DIR) + "/keymap.cfg");
        std::ostringstream keys;
        keys << keymap.rdbuf();
        m_saves.Write("keymap.cfg", keys.str());
        // The archive stays open; plain files are read and written here.
        File::SetRoot(m_saves.Path(), "/");
        for (const std::string& name : {EngineStateDemo::Name, EngineStateLevelCompleted::Name})
        {
            RecordingState::Register(name, &m_log);
        }
        ReportCapture reports;
        ASSERT_TRUE(m_pEngine->LoadFont());
        ASSERT_TRUE(m_pEngine->Load()) << (reports.Lines().empty() ? "" : reports.Lines().back());
        m_pEngine->SetViewport(GlContext::WIDTH, GlContext::HEIGHT);
        m_pEngine->InitGl();
        m_pPlayer = m_pEngine->GetPlayer();
        m_pRunning = ER();
        m_pEngine->StartGame("");
        m_pEngine->ChangeState(EngineRunning::Name, Engine::IMMEDIATE);
        m_pRunning->OnNewLevel();
    }

    void Frame()
    {
        StepFrame(FRAME_STEP);
        m_pEngine->Draw();
        m_pEngine->Update();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            Frame();
        }
    }
    // A key pressed, then released after some frames.
    void HoldKey(char key, int frames)
    {
        m_pEngine->OnKey(key, true);
        Frames(frames);
        m_pEngine->OnKey(key, false);
    }

    TempDir m_saves;
    std::vector<std::string> m_log;
    Player* m_pPlayer = 0;
    EngineRunning* m_pRunning = 0;
};

} // namespace Trevalder

#endif
