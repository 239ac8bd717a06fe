// A room for tests of the rival: ground 60 x 60 at height 0 and any steps
// (solid boxes standing on it, each a leaf of its own, so that a crate set
// against one only touches it), the rival's two crate solids, crates read
// from level-file records as a level file gives them (so that their type
// is their solid's file name), goals, rivals with their planner read from
// the finder files of the data root, and the running state's navigation
// graph built over it all.
//
// The solids: "crate.comp", 2 x 2 x 2 on its origin with its marker a unit
// above the middle of its top; "ramp2_2_4.comp", 2 wide, 4 long and 2 high,
// rising from +z to its top at -z, with markers at its foot and a unit above
// its top edge.  The finder files: "findbuild.txt" names finders for height
// differences 0 (seed "crate.comp") and 2 (seed "ramp2_2_4.comp"), both with
// "moves.txt" (a crate beside a crate on its +x side) and "evals.txt"
// (nothing scores); a test may write others before it adds a rival.
#ifndef TREVALDER_TEST_RIVAL_YARD_H
#define TREVALDER_TEST_RIVAL_YARD_H

#include "ai/Ai.h"
#include "ai/SingleCooperationGroupManager.h"
#include "ai/VisibilityGraphWithObjects.h"
#include "engine/ConfigHack.h"
#include "game/TakeableCrate.h"
#include "states/EngineRunningVisGraph.h"
#include "support/CrateYard.h"
#include "support/FrameStep.h"
#include "support/LeafFiles.h"
#include "support/TestValues.h"
#include "world/Body.h"
#include "world/CharacterControl.h"
#include "world/Target.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Trevalder
{

// A step: a solid box standing on the ground.
struct Step
{
    float x0, x1, height, z0, z1;
};

// The lines of a finder file's record for one finder.
inline std::string FinderRecord(int height, const std::string& moves, const std::string& evaluators,
                                const std::vector<std::string>& seeds)
{
    std::ostringstream out;
    out << height << "\n" << moves << "\n" << evaluators << "\n" << seeds.size() << "\n";
    for (const std::string& seed : seeds)
    {
        out << seed << "\n";
    }
    return out.str();
}

// The lines of one pattern of a moves file whose only piece is the anchor.
inline std::string PatternRecord(const std::string& anchor, const std::string& type, float x, float y, float z,
                                 float yRot)
{
    std::ostringstream out;
    out << "1\n" << anchor << "\n0\n0\n0\n0\n0\n0\n" << type << "\n" << x << "\n" << y << "\n" << z << "\n0\n"
        << yRot << "\n0\n";
    return out.str();
}

// What the action wrote to standard output.
template <class Action>
std::string OutputOf(Action action)
{
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}

// The display names of the states the rival went through while the action
// ran, as its state lines name them.
template <class Action>
std::vector<std::string> StatesDuring(Action action)
{
    const std::string out = OutputOf(action);
    std::vector<std::string> states;
    const std::string prefix = "Getting state change message: ";
    for (size_t at = out.find(prefix); at != std::string::npos; at = out.find(prefix, at + 1))
    {
        size_t begin = at + prefix.size();
        states.push_back(out.substr(begin, out.find('\n', begin) - begin));
    }
    return states;
}

class RivalYardTest : public ::testing::Test
{
protected:
    static constexpr const char* CRATE = "crate.comp";
    static constexpr const char* RAMP = "ramp2_2_4.comp";

    void SetUp() override
    {
        ConfigHack();
        // As the engine's data load sets them, for rivals that walk.
        Body::s_g = Engine::Instance()->GetConfigFloat("gravity");
        CharacterControl::Init();
        ResetFrameClock();
        // The rival's corner bursts draw a small solid of the yard.
        Engine::Instance()->SetConfigValue("piece_particle", "spark.comp");
        VisibilityGraph::SetMaxLinkLength(EngineRunningVisGraph::MAX_LINK_LENGTH);
        m_files.Write("ground.leaf", LeafFile(8, "4", 2, UpFacingSquare(-30, 30, 0, -30, 30), false));
        m_files.Write("spark.leaf", LeafFile(8, "4", 2, BoxFaces(-0.1f, 0.1f, 0, 0.2f, -0.1f, 0.1f), false));
        m_files.Write("spark.comp", CompositeFile({{"spark.leaf", 0, 0, 0, 0}}));
        m_files.Write("crate.leaf", LeafFile(8, "4", 2, BoxFaces(-1, 1, 0, 2, -1, 1), false));
        m_files.Write(CRATE, CompositeFile({{"crate.leaf", 0, 0, 0, 0}, {"m.visb", 0, 3, 0, 0}}));
        m_files.Write("ramp.leaf", LeafFile(8, "4", 2, WedgeFaces(1, 2, 2), false));
        m_files.Write(RAMP, CompositeFile({{"ramp.leaf", 0, 0, 0, 0}, {"m.visb", 0, 1, 2, 0}, {"m.visb", 0, 3, -2, 0}}));
        m_files.Write("findbuild.txt", "1\n2\n" + FinderRecord(0, "moves.txt", "evals.txt", {CRATE}) +
                                           FinderRecord(2, "moves.txt", "evals.txt", {RAMP}));
        m_files.Write("moves.txt", "1\n1\n" + PatternRecord(CRATE, CRATE, 2, 0, 0, 0));
        m_files.Write("evals.txt", "1\n0\n");
    }

    void TearDown() override { Clear(); }

    // Every rival, object, group and room gone, for a test that makes
    // another.
    void Clear()
    {
        m_rivals.clear();
        m_pYard.reset();
        Singleton<SingleCooperationGroupManager>::Instance()->ClearAllGroups();
    }

    // The room, of the ground and the steps; once per test, before anything
    // is added.
    void MakeRoom(const std::vector<Step>& steps = {})
    {
        std::vector<TestChild> children = {{"ground.leaf", 0, 0, 0, 0}};
        for (size_t i = 0; i < steps.size(); ++i)
        {
            const Step& s = steps[i];
            std::string name = "step" + std::to_string(i) + ".leaf";
            m_files.Write(name, LeafFile(8, "4", 2, BoxFaces(s.x0, s.x1, 0, s.height, s.z0, s.z1), false));
            children.push_back({name, 0, 0, 0, 0});
        }
        m_files.Write("room.comp", CompositeFile(children));
        m_pYard.reset(new CrateYard(1, "room.comp"));
    }

    // A crate of the solid read from its level-file record, resting at the
    // place turned about Y.
    TakeableCrate* AddCrate(const std::string& type, float x, float y, float z, float yRot = 0)
    {
        SharedPtr<TakeableCrate> pCrate(new TakeableCrate);
        std::ostringstream record;
        record << type << "\n" << x << "\n" << y << "\n" << z << "\n0\n" << yRot << "\n0\n";
        EXPECT_TRUE(m_files.LoadRecord(record.str(), [&pCrate](File* pFile) { return pCrate->Load(pFile); }));
        m_pYard->Add(pCrate);
        pCrate->SetOrientation(pCrate->GetStartOrientation());
        return pCrate.GetPtr();
    }

    // A goal: an invisible sphere.
    Target* AddGoal(float x, float y, float z, float radius = 1)
    {
        SharedPtr<Target> pGoal(new Target);
        pGoal->SetSphere(BoundingSphere(VertexBase(x, y, z), radius));
        return m_pYard->Add(pGoal);
    }

    // A rival standing at the place (where it starts) with the goals, its
    // planner read from the finder files; its character record is not read
    // (no meshes, a sphere of radius 0.4 a unit up).
    Ai* AddAi(float x, float y, float z, const std::vector<GameObject*>& goals)
    {
        SharedPtr<Ai> pAi(new Ai);
        m_rivals.push_back(pAi);
        m_pYard->Add(pAi);
        pAi->SetSphereParams(0.4f, 0, 1, 0);
        pAi->SetStartOrientation(MakeOrientation(x, y, z, 0, 0, 0));
        pAi->SetOrientation(pAi->GetStartOrientation());
        std::ostringstream record;
        record << goals.size() << "\n";
        for (GameObject* pGoal : goals)
        {
            record << pGoal->GetId() << "\n";
        }
        EXPECT_TRUE(m_files.LoadRecord(record.str(), [&pAi](File* pFile) { return pAi->LoadGoalList(pFile); }));
        EXPECT_TRUE(pAi->LoadPlanner());
        return pAi.GetPtr();
    }

    // The rival joins the group "name", as on entering its room, and the
    // crates go into the group's record of crates placed, the last given
    // the most recent.
    static void MarkUsed(Ai* pAi, const std::vector<TakeableCrate*>& crates)
    {
        if (!pAi->GetCooperationGroup())
        {
            Singleton<SingleCooperationGroupManager>::Instance()->JoinOrCreateGroup(pAi, Ai::GROUP_NAME);
        }
        for (TakeableCrate* pCrate : crates)
        {
            CooperationGroup::Of(pAi)->SetPieceUsed(pCrate->GetId(), true);
        }
    }

    // The running state's graph built afresh over the room, as a new level's.
    void BuildGraph() { EngineRunningVisGraph::RecalcVisGraph(m_pYard->GetLevel()); }
    static VisibilityGraphWithObjects* Graph()
    {
        return dynamic_cast<VisibilityGraphWithObjects*>(EngineRunningVisGraph::GetVisibilityGraph().GetPtr());
    }

    SceneFiles m_files;
    std::unique_ptr<CrateYard> m_pYard;
    std::vector<SharedPtr<Ai> > m_rivals;
};

} // namespace Trevalder

#endif
