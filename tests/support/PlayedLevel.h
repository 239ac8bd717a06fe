// A fixture base for tests that play a generated level of our data as the
// game does: the built data set and a GL window (BuiltWorldTest), then the
// game brought to play (StartPlaying) with its saved files in a fresh
// folder.  Frame runs one frame as the shell runs it, 1/30 s on.
#ifndef TREVALDER_TEST_PLAYED_LEVEL_H
#define TREVALDER_TEST_PLAYED_LEVEL_H

#include "support/BuiltWorld.h"
#include "support/PlayableGame.h"
#include "support/ReportCapture.h"
#include "support/TempDir.h"
#include "world/Player.h"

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
        ReportCapture reports;
        ASSERT_TRUE(StartPlaying(m_saves.Path())) << (reports.Lines().empty() ? "" : reports.Lines().back());
        m_pPlayer = m_pEngine->GetPlayer();
        m_pRunning = ER();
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
    Player* m_pPlayer = 0;
    EngineRunning* m_pRunning = 0;
};

} // namespace Trevalder

#endif
