// The introduction and the cut scene of the built data set, read with the
// game's own loaders (level 1 comes from a stand-in level maker whose rooms
// are the meadow), and the introduction's first clip drawn as the game
// draws it.
#include "scene/DayNightSky.h"
#include "states/EngineStateIntro.h"
#include "support/BuiltWorld.h"
#include "support/ReportCapture.h"
#include "support/SavedPicture.h"
#include "support/TestLevelFactory.h"
#include "world/ClipLevelCaption.h"
#include "world/CutSceneServer.h"

#include <gtest/gtest.h>

using namespace Trevalder;

namespace
{

class IntroData : public BuiltWorldTest
{
protected:
    LevelServerWith m_levels{new TestLevelFactory("meadow.comp")};
};

TEST_F(IntroData, TheCutSceneAndTheIntroLoad)
{
    ReportCapture capture;
    SharedPtr<ClipSequence> pScene = CutSceneServer::GetScene("cutscene1.txt");
    ASSERT_TRUE(pScene);
    ASSERT_EQ(pScene->GetNumClips(), 2);
    ASSERT_TRUE(pScene->Start());
    EXPECT_EQ(pScene->GetLevel()->GetId(), 1);
    EXPECT_TRUE(pScene->GetCurrentClip()->GetCameraPath()->GetFunction());
    pScene->GetCurrentClip()->Stop(); // nothing is current: no state to tell
    pScene->GetCurrentClip()->SetElapsedTime(100);
    EXPECT_FALSE(pScene->IsFinished());
    ClipLevelCaption* pCaption = dynamic_cast<ClipLevelCaption*>(pScene->GetCurrentClip().GetPtr());
    ASSERT_NE(pCaption, nullptr);
    EXPECT_FALSE(pCaption->GetCaptionBox()->GetText().empty());

    EXPECT_EQ(m_pEngine->GetConfigValue("intro"), ""); // no built-in intro
    m_pEngine->SetConfigValue("intro", "intro.txt");
    EngineStateIntro intro;
    ASSERT_TRUE(intro.Load());
    EXPECT_EQ(intro.GetOwnSequence()->GetNumClips(), 2);
    EXPECT_TRUE(intro.GetOverlay());
    EXPECT_GT(intro.GetOverlayDelay(), 0);
    EXPECT_TRUE(capture.Lines().empty()) << capture.Lines().front();
}

// The first clip fills a band across the middle of the window with the
// level, seen from above; the letterbox keeps 60 rows above and below it
// clear (black, the colour every screen after the file check clears to).
TEST_F(IntroData, TheIntroPlaysItsFirstClipLetterboxed)
{
    ASSERT_TRUE(m_pEngine->LoadFont());
    ASSERT_TRUE(m_pEngine->GetDayNightSky()->Init());
    m_pEngine->GetDayNightSky()->SetHour(12);
    m_pEngine->SetConfigValue("intro", "intro.txt");
    SharedPtr<EngineStateIntro> pIntro(new EngineStateIntro);
    ASSERT_TRUE(pIntro->Load());
    m_pEngine->SetViewport(GlContext::WIDTH, GlContext::HEIGHT);
    m_pEngine->SetClearColour(0, 0, 0);
    m_pEngine->ChangeState(SharedPtr<EngineState>(pIntro.GetPtr()), Engine::IMMEDIATE_INITIALISE);
    for (int frame = 0; frame < 25; ++frame)
    {
        StepFrame(0.04f);
        m_pEngine->Draw();
    }
    ASSERT_EQ(pIntro->GetSequence()->GetCurrentIndex(), 0);
    SaveWindowPicture("intro_first_clip");

    for (int x : {5, 320, 635})
    {
        for (int y : {2, 30, 58, 422, 450, 477})
        {
            GlContext::Rgb c = GlContext::ReadPixel(x, y);
            EXPECT_EQ(c.r + c.g + c.b, 0) << x << "," << y;
        }
    }
    // The meadow below the horizon: green over red and blue.
    int green = 0;
    for (int x = 40; x < 640; x += 80)
    {
        GlContext::Rgb c = GlContext::ReadPixel(x, 100);
        green += c.g > c.r && c.g > c.b && c.g > 40;
    }
    EXPECT_GE(green, 6);
}

} // namespace
