// The rival plays a room from start to end with the shipped finder files:
// its goal stands on a step 2 high that it cannot climb, and a ramp lies on
// the floor.  It tries to run, fails, fetches the ramp, sets it against the
// step with its high end to it, runs up to the goal, and the game is over.
#include "ai/Ai.h"

#include "scene/LeafData.h"
#include "scene/LeafRenderer.h"
#include "support/CharacterFiles.h"
#include "support/CharacterWorld.h"
#include "support/GlContext.h"
#include "support/RecordingState.h"
#include "support/RivalYard.h"
#include "support/SavedPicture.h"
#include "support/ScopedValue.h"
#include "world/CharacterManager.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

class AiEndToEndTest : public RivalYardTest
{
protected:
    void TearDown() override
    {
        RivalYardTest::TearDown();
        CharacterManager::Instance()->Clear();
    }

    // The shipped file of the name, written into the data root.
    void CopyShipped(const std::string& name)
    {
        std::ifstream in(std::string(VORN_SOURCE_DIR) + "/data/" + name);
        std::ostringstream text;
        text << in.rdbuf();
        ASSERT_FALSE(text.str().empty()) << name;
        m_files.Write(name, text.str());
    }

    // The rival as a level file gives it: the figure, starting at (0, 0, 8)
    // facing -z, with the goal.
    Ai* LoadRival(GameObject* pGoal)
    {
        SharedPtr<Ai> pAi(new Ai);
        m_rivals.push_back(pAi);
        m_pYard->Add(pAi);
        const std::string record = "1\nfig\n"
                                   "0\n0\n8\n0\n180\n0\n" // orientation
                                   "0\n"                  // state
                                   "0\n"                  // player damage
                                   "box.comp\n"
                                   "1\n0.4\n0.6\n0\n" // one sphere
                                   "0.8\n"            // shadow radius
                                   "1\n" +
                                   std::to_string(pGoal->GetId()) + "\n";
        EXPECT_TRUE(m_files.LoadRecord(record, [&pAi](File* pFile) { return pAi->Load(pFile); }));
        return pAi.GetPtr();
    }
};

// Whether the lines stand in the text in that order, each after the last.
::testing::AssertionResult InOrder(const std::string& text, const std::vector<std::string>& lines)
{
    size_t at = 0;
    for (const std::string& line : lines)
    {
        size_t found = text.find(line + "\n", at);
        if (found == std::string::npos)
        {
            return ::testing::AssertionFailure() << "no \"" << line << "\" after " << text.substr(0, at);
        }
        at = found + line.size() + 1;
    }
    return ::testing::AssertionSuccess();
}

TEST_F(AiEndToEndTest, TheRivalBuildsARampUpToItsGoalAndWins)
{
    REQUIRE_GL();
    ASSERT_TRUE(LoadFigureLibrary(m_files.Dir()));
    WriteBoxSolid(m_files, "box.comp", 0.7f, 1.8f);
    for (const char* name : {"findbuild.txt", "aimoves.txt", "aievals.txt"})
    {
        CopyShipped(name);
    }
    // Outlives the test: the state stays registered, and current.
    std::vector<std::string>& log = RecordingState::FreshLog();
    RecordingState::Register("test_rival_play", &log);
    Engine::Instance()->ChangeState("test_rival_play", Engine::IMMEDIATE);

    MakeRoom({{-3, 3, 2, -10, -4}});
    Target* pGoal = AddGoal(0, 3, -7);
    TakeableCrate* pRamp = AddCrate(RAMP, 6, 0, 4);
    Ai* pAi = LoadRival(pGoal);
    BuildGraph();
    log.clear();

    const std::string out = OutputOf([&] {
        EngineRunningVisGraph::ResetAis();
        for (int frame = 0; frame < 1500 && log.empty(); ++frame)
        {
            StepFrame(0.04f);
            pAi->Update();
        }
    });
    EXPECT_TRUE(InOrder(out, {"Getting state change message: ai run to", "AI FAILED :-( Current State: ai run to",
                              "Getting state change message: unknown/initial",
                              "Getting state change message: ai jump down",
                              "Getting state change message: ai collect", "Getting state change message: ai take",
                              "Getting state change message: ai rotate", "Getting state change message: ai run to",
                              "Getting state change message: out of play"}));
    EXPECT_EQ(log, std::vector<std::string>{"test_rival_play.GameOver"});

    // Against the step's face at z = -4, its high end (its -z end) to it.
    const Orientation& placed = *pRamp->GetOrientation();
    EXPECT_EQ(placed.GetVertex(), VertexBase(0, 0, -2));
    EXPECT_NEAR(std::fmod(placed.yRot + 720.0f, 360.0f), 0, 1e-3);
    EXPECT_EQ(pRamp->GetState(), UNKNOWN);
    // The rival stands on the step at its goal.
    const VertexBase at = pAi->GetPosition();
    EXPECT_NEAR(at.y, 2, 0.1f);
    EXPECT_LT(std::hypot(at.x, at.z + 7), 1.0f);

    // Seen from +x: the ramp's profile rises from the floor at z = 0 to the
    // step's top at z = -4.  The yard's meshes drew no lists when they
    // loaded: each is drawn as it comes, in a colour of its own, on black.
    LeafRenderNoList renderer;
    ScopedValue<LeafRenderer*> drawWith(&LeafData::s_pLeafRenderer, &renderer);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-4, 12, -1, 11, -20, 20);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(-90, 0, 1, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glColor4f(1, 1, 1, 1);
    m_pYard->GetScene()->Draw();
    pRamp->Draw();
    pAi->Draw();
    SaveWindowPicture("rival_ramp_against_step");
    struct Probe
    {
        float z, y;
        bool ramp;
    };
    for (const Probe& p : {Probe{-1, 0.3f, true}, Probe{-1, 0.8f, false}, Probe{-3.5f, 1.6f, true},
                           Probe{-3.5f, 1.95f, false} , Probe{1, 0.3f, false}})
    {
        GlContext::Point at = GlContext::Project(0, p.y, p.z);
        GlContext::Rgb pixel = GlContext::ReadPixel(at.x, at.y);
        EXPECT_EQ(pixel.r + pixel.g + pixel.b > 0, p.ramp) << "z " << p.z << ", y " << p.y;
    }
}

} // namespace
