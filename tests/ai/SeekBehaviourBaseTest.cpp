#include "ai/SeekBehaviourBase.h"

#include "scene/BoundingSphere.h"
#include "support/CharacterWorld.h"
#include "support/CrateYard.h"
#include "world/NavigationGraphBuilder.h"
#include "world/Npc.h"
#include "world/Target.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace Trevalder;

namespace
{

// The base with what reaching the target means counted, and the finders
// it asks for counted too.
class CountingSeek : public SeekBehaviourBase
{
public:
    void OnActivated() override {}
    void ReachedTarget() override { ++m_reached; }
    SharedPtr<AStarPathFinder> GetPathFinder() override
    {
        ++m_finders;
        return SeekBehaviourBase::GetPathFinder();
    }

    int m_reached = 0;
    int m_finders = 0;
};

SharedPtr<GameObject> TargetAt(float x, float y, float z)
{
    SharedPtr<Target> pTarget(new Target);
    pTarget->SetSphere(BoundingSphere(VertexBase(x, y, z), 1.0f));
    return SharedPtr<GameObject>(pTarget.GetPtr());
}

class SeekBehaviourBaseTest : public CharacterWorldTest
{
protected:
    void SetUp() override
    {
        CharacterWorldTest::SetUp();
        VisibilityGraph::SetMaxLinkLength(1000);
        m_pNpc = new Npc;
        m_pNpc->SetId(7);
        m_pNpc->SetSphereParams(0.5f, 0, 1.0f, 0);
        Place(m_pNpc.GetPtr(), 0, 0, 0);
        m_pSeek = new CountingSeek;
        m_pSeek->SetCharacter(m_pNpc.GetPtr());
        m_pSeek->SetSpeed(6.0f);
    }
    void TearDown() override { Engine::Instance()->ClearGameObjects(); }

    // Flat ground, a wall 4 wide and 3 high across z = 0 and, when asked,
    // two markers that lead round its +x end.
    void WriteWallRoom(bool markers)
    {
        WriteYardFiles(m_files);
        m_files.Write("wall.leaf", LeafFile(8, "4", 2, BoxFaces(-2, 2, 0, 3, -0.5f, 0.5f), false));
        std::vector<TestChild> children = {{"ground.leaf", 0, 0, 0, 0}, {"wall.leaf", 0, 0, 0, 0}};
        if (markers)
        {
            children.push_back({"a.visb", 3.5f, 1, -3, 0});
            children.push_back({"b.visb", 3.5f, 1, 3, 0});
        }
        m_files.Write("room.comp", CompositeFile(children));
    }

    // The character in the wall room, 5 behind the wall, seeking a target
    // 5 in front of it.
    std::unique_ptr<CrateYard> EnterWallRoom(bool markers)
    {
        WriteWallRoom(markers);
        std::unique_ptr<CrateYard> pYard(new CrateYard(1, "room.comp"));
        m_pNpc->SetLevel(pYard->GetLevel());
        Place(m_pNpc.GetPtr(), 0, 0, -5);
        m_pSeek->SetTarget(TargetAt(0, 1, 5));
        return pYard;
    }

    SharedPtr<Npc> m_pNpc;
    SharedPtr<CountingSeek> m_pSeek;
};

} // namespace

TEST_F(SeekBehaviourBaseTest, FacesThePointItHeadsFor)
{
    struct Case
    {
        VertexBase point;
        float heading;
    } cases[] = {{VertexBase(0, 0, 5), 0}, {VertexBase(5, 0, 0), 90}, {VertexBase(0, 0, -5), 180}};
    for (const Case& c : cases)
    {
        Place(m_pNpc.GetPtr(), 0, 0, 0, 33);
        EXPECT_FLOAT_EQ(25, m_pSeek->HeadTowards(c.point));
        EXPECT_NEAR(c.heading, m_pNpc->GetOrientation()->yRot, 1e-4) << c.point.x << ", " << c.point.z;
        EXPECT_EQ(6.0f, m_pNpc->GetForwardVel());
        float x, z;
        m_pNpc->GetForwardVector(&x, &z);
        EXPECT_NEAR(c.point.x / 5, x, 1e-5);
        EXPECT_NEAR(c.point.z / 5, z, 1e-5);
    }
}

// A point is passed when the character is closer than 1.0 to it over the
// ground, whatever the height.
TEST_F(SeekBehaviourBaseTest, PassesAPathPointCloserThanOneOverTheGround)
{
    struct Case
    {
        VertexBase point;
        bool passed;
    } cases[] = {{VertexBase(1.0f, 0, 0), false}, {VertexBase(0, 0, 0.99f), true}, {VertexBase(0, 3, 0), true}};
    for (const Case& c : cases)
    {
        CountingSeek seek;
        seek.SetCharacter(m_pNpc.GetPtr());
        seek.SetTarget(TargetAt(0, 1, 20));
        seek.AddPathPoint(c.point);
        seek.Update();
        EXPECT_EQ(c.passed, seek.GetPath().empty()) << c.point.x << ", " << c.point.y << ", " << c.point.z;
        EXPECT_EQ(0, seek.m_reached);
    }
}

TEST_F(SeekBehaviourBaseTest, ReachesTheTargetWithinOneOfItsCentreOverTheGround)
{
    m_pSeek->SetTarget(TargetAt(0, 5, 1.01f));
    m_pSeek->Update();
    EXPECT_EQ(0, m_pSeek->m_reached);
    m_pSeek->SetTarget(TargetAt(0, 5, 0.99f));
    m_pSeek->Update();
    EXPECT_EQ(1, m_pSeek->m_reached);
}

// Blocked ahead, the probe starts the avoidance turn; while it lasts the
// character goes at half speed and keeps turning.
TEST_F(SeekBehaviourBaseTest, GoesAtHalfSpeedWithoutSteeringWhileAvoiding)
{
    HeightServer walls;
    AddFloor(&walls, 0, -20, 20, -20, 20);
    AddWall(&walls, 5, 3, -5, 3, 0, 3);
    GiveGeometry(m_pNpc.GetPtr(), walls);
    m_pSeek->SetTarget(TargetAt(0, 1, 10));
    m_pSeek->Update();
    ASSERT_TRUE(m_pSeek->IsAvoiding());
    m_pNpc->GetOrientation()->SetYRot(20);
    m_pSeek->Update();
    EXPECT_EQ(3.0f, m_pNpc->GetForwardVel());
    EXPECT_EQ(20.0f, m_pNpc->GetOrientation()->yRot);
    EXPECT_EQ(45.0f, m_pNpc->GetYRotateVel());
}

TEST_F(SeekBehaviourBaseTest, WithoutATargetNeitherSearchesNorSteers)
{
    WriteWallRoom(true);
    CrateYard yard(1, "room.comp");
    m_pNpc->SetLevel(yard.GetLevel());
    m_pNpc->SetForwardVel(2);
    m_pSeek->AddPathPoint(VertexBase(3, 0, 3));
    EXPECT_EQ(1, m_pSeek->CreatePath());
    m_pSeek->Update();
    EXPECT_EQ(2.0f, m_pNpc->GetForwardVel());
    EXPECT_EQ(0.0f, m_pNpc->GetOrientation()->yRot);
    EXPECT_EQ(1u, m_pSeek->GetPath().size());
}

TEST_F(SeekBehaviourBaseTest, WithoutAGraphKeepsTheOldPath)
{
    // No level: no room, no graph.
    m_pSeek->SetTarget(TargetAt(0, 1, 10));
    m_pSeek->AddPathPoint(VertexBase(3, 0, 3));
    EXPECT_EQ(1, m_pSeek->CreatePath());
    ASSERT_EQ(1u, m_pSeek->GetPath().size());
    EXPECT_EQ(VertexBase(3, 0, 3), m_pSeek->GetPath().front());
}

// A room that has no graph built for it (no builder installed): the same.
TEST_F(SeekBehaviourBaseTest, InARoomWithoutAGraphBuilderKeepsTheOldPath)
{
    std::unique_ptr<CrateYard> pYard = EnterWallRoom(true);
    m_pSeek->AddPathPoint(VertexBase(3, 0, 3));
    NavigationGraphBuilder::Install(0);
    EXPECT_FALSE(m_pSeek->GetVisibilityGraph());
    EXPECT_FALSE(m_pSeek->GetPathFinder());
    EXPECT_EQ(1, m_pSeek->CreatePath());
    ASSERT_EQ(1u, m_pSeek->GetPath().size());
    EXPECT_EQ(VertexBase(3, 0, 3), m_pSeek->GetPath().front());

    // The path finding's builder installed: the room's graph leads round.
    NavigationGraphBuilder::Install(&VisibilityGraph::BuildRoomGraph);
    EXPECT_EQ(0, m_pSeek->CreatePath());
}

// The path starts at the raised start and leads round the wall; the
// character walks it without touching the wall and reaches the target.
TEST_F(SeekBehaviourBaseTest, WalksThePathFoundOverItsRoomsGraph)
{
    std::unique_ptr<CrateYard> pYard = EnterWallRoom(true);
    m_pNpc->RefreshHeightServer();
    m_pSeek->AddPathPoint(VertexBase(9, 9, 9));
    ASSERT_EQ(0, m_pSeek->CreatePath());
    const std::vector<VertexBase> path(m_pSeek->GetPath().begin(), m_pSeek->GetPath().end());
    ASSERT_GE(path.size(), 3u);
    EXPECT_EQ(VertexBase(0, 1, -5), path[0]);
    EXPECT_EQ(VertexBase(3.5f, 1, -3), path[1]);
    EXPECT_EQ(VertexBase(3.5f, 1, 3), path[2]);

    m_pNpc->SetBehaviour(m_pSeek.GetPtr());
    for (int frame = 0; frame < 200 && m_pSeek->m_reached == 0; ++frame)
    {
        StepFrame(0.04f);
        m_pNpc->Update();
        const Orientation* pO = m_pNpc->GetOrientation();
        ASSERT_FALSE(std::fabs(pO->z) < 1 && pO->x < 2.5f) << pO->x << ", " << pO->z;
    }
    EXPECT_GE(m_pSeek->m_reached, 1);
    m_pNpc->SetBehaviour(0);
}

// Nothing that a search reads changed: the answer would be the same.
TEST_F(SeekBehaviourBaseTest, RepeatsAFailedSearchOnlyOnceTheGraphOrAnEndChanged)
{
    std::unique_ptr<CrateYard> pYard = EnterWallRoom(false);
    EXPECT_EQ(1, m_pSeek->CreatePath());
    EXPECT_EQ(1, m_pSeek->CreatePath());
    EXPECT_EQ(1, m_pSeek->m_finders);

    // The room's graph for the character's radius, 0.5.
    m_pSeek->GetVisibilityGraph()->AddPoint(VertexBase(0, 1, 0));
    EXPECT_EQ(1, m_pSeek->CreatePath());
    EXPECT_EQ(2, m_pSeek->m_finders);
    Place(m_pNpc.GetPtr(), 0.5f, 0, -5);
    EXPECT_EQ(1, m_pSeek->CreatePath());
    EXPECT_EQ(3, m_pSeek->m_finders);
    m_pSeek->SetTarget(TargetAt(0.5f, 1, 5));
    EXPECT_EQ(1, m_pSeek->CreatePath());
    EXPECT_EQ(4, m_pSeek->m_finders);
}
