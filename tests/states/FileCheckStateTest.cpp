/*
 * Tests the file-check state that runs first: its banner on the second frame, the data load on the
 * third, failure messages that stay on screen, a load test that stays with "Loaded ok.", and a
 * good load that switches to the title on the fourth frame. FixedLoadCheck replaces LoadData with
 * a fixed answer and counts the calls. Start registers it as "test_check" and enters it. SetUp
 * runs ConfigHack and turns show keys on, so the tests can see whether the check leaves them off
 * or turns them back on.
 */
#include "states/FileCheckState.h"

#include "engine/ConfigHack.h"
#include "scene/TextWriter.h"
#include "support/EngineFixture.h"
#include "support/GlContext.h"
#include "support/ReportCapture.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

using namespace Trevalder;

namespace
{
typedef std::vector<std::string> Lines;

// The file-check state with the data load replaced by a fixed answer.
class FixedLoadCheck : public FileCheckState
{
public:
    explicit FixedLoadCheck(bool result) : m_result(result) {}
    int loads = 0;

protected:
    // Counts the calls, so the tests can check that the load runs exactly once and on which frame.
    bool LoadData() override
    {
        loads++;
        return m_result;
    }

private:
    bool m_result;
};

class FileCheckStateTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        ConfigHack();
        m_pEngine->SetShowKeys(true);
    }
    FixedLoadCheck* Start(bool loadResult)
    {
        FixedLoadCheck* pCheck = new FixedLoadCheck(loadResult);
        m_pEngine->RegisterEngineState("test_check", pCheck);
        m_pEngine->ChangeState("test_check", Engine::IMMEDIATE_INITIALISE);
        return pCheck;
    }
    Lines Shown() const
    {
        // The lines on screen are the engine text writer's scrolling items.
        const auto& items = Engine::Instance()->GetTextWriter()->GetScrollingItems();
        return Lines(items.begin(), items.end());
    }
};

TEST_F(FileCheckStateTest, BannerOnTheSecondFrameAndTheLoadOnTheThird)
{
    FixedLoadCheck* pCheck = Start(false);
    ReportCapture reports;
    // The first Draw reports nothing; the second reports the banner but has not loaded yet; the
    // third runs the load.
    pCheck->Draw();
    EXPECT_TRUE(reports.Lines().empty());
    pCheck->Draw();
    ASSERT_FALSE(reports.Lines().empty());
    EXPECT_EQ(reports.Lines()[0], "VORN version 1.1");
    EXPECT_EQ(pCheck->loads, 0);
    pCheck->Draw();
    EXPECT_EQ(pCheck->loads, 1);
}

TEST_F(FileCheckStateTest, FailedLoadLeavesTheTwoLinesForGood)
{
    RecordingState::Register("title", &Log());
    FixedLoadCheck* pCheck = Start(false);
    for (int frame = 1; frame <= 10; frame++)
    {
        // Ten frames, each set to a fixed elapsed time of frame × 0.02 and driven through the
        // engine's Draw and then Update, pass the load and its failure.
        m_pEngine->SetElapsedTime(frame * 0.02);
        m_pEngine->Draw();
        m_pEngine->Update();
    }
    m_pEngine->Fps(); // asks the state to clear its lines: it keeps them
    Lines shown = Shown();
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[0], "VORN version 1.1");
    // The two failure lines stay as the last lines before the fps line that Fps adds; the banner
    // stays first, show keys stay off, and the state remains current.
    EXPECT_EQ(shown[shown.size() - 3], "Sorry, cannot continue due to file errors.");
    EXPECT_EQ(shown[shown.size() - 2], "Please quit and check files.");
    EXPECT_EQ(shown.back(), "fps: 0");
    EXPECT_FALSE(m_pEngine->GetShowKeys());
    EXPECT_EQ(m_pEngine->GetCurrentState().GetPtr(), pCheck);
    EXPECT_EQ(pCheck->loads, 1);
}

TEST_F(FileCheckStateTest, LoadTestReportsLoadedOkAndStays)
{
    m_pEngine->SetConfigValue("load_test", "y");
    FixedLoadCheck* pCheck = Start(true);
    for (int frame = 0; frame < 6; frame++)
    {
        pCheck->Draw();
    }
    EXPECT_EQ(Shown().back(), "Loaded ok.");
    EXPECT_FALSE(m_pEngine->GetShowKeys());
    EXPECT_EQ(m_pEngine->GetCurrentState().GetPtr(), pCheck);
}

TEST_F(FileCheckStateTest, GoodLoadGoesToTheTitleOnTheFourthFrame)
{
    REQUIRE_GL();
    m_pEngine->SetConfigValue("load_test", "Y"); // only the exact "y" counts
    RecordingState::Register("title", &Log());
    FixedLoadCheck* pCheck = Start(true);
    for (int frame = 1; frame <= 3; frame++)
    {
        m_pEngine->Draw();
    }
    // After three frames the check is still current, so the centre pixel has the check's clear
    // colour.
    GlContext::Rgb start = GlContext::ReadPixel(320, 240);
    EXPECT_EQ(start.r, 128); // the engine's own clear colour during the check
    EXPECT_EQ(start.b, 255);
    Log().clear();
    // The fourth Draw switches to the title, whose logged calls end with its overlays, and clears
    // the scrolling text.
    m_pEngine->Draw();
    EXPECT_EQ(Log(), Lines({"title.SetActive(1)", "title.Initialise", "title.DrawOverlays"}));
    EXPECT_TRUE(Shown().empty());
    // The next Draw clears the screen to black, and show keys are on again.
    m_pEngine->Draw();
    GlContext::Rgb after = GlContext::ReadPixel(320, 240);
    EXPECT_EQ(after.r, 0);
    EXPECT_EQ(after.b, 0);
    EXPECT_TRUE(m_pEngine->GetShowKeys());
    (void)pCheck;
}

TEST_F(FileCheckStateTest, VersionLineIsEmptyWithoutTheKey)
{
    // With the key empty, the banner keeps its prefix and has nothing after it.
    m_pEngine->SetConfigValue("vorn_version", "");
    FixedLoadCheck* pCheck = Start(false);
    ReportCapture reports;
    pCheck->Draw();
    pCheck->Draw();
    EXPECT_EQ(reports.Lines()[0], "VORN version ");
}

TEST_F(FileCheckStateTest, RegisteredAsTheFirstState)
{
    // The engine has already registered the check under "filecheck".
    SharedPtr<EngineState> pState = m_pEngine->GetEngineState(FileCheckState::Name);
    EXPECT_EQ(FileCheckState::Name, "filecheck");
    EXPECT_NE(dynamic_cast<FileCheckState*>(pState.GetPtr()), nullptr);
}

} // namespace
