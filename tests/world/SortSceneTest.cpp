#include "world/SortScene.h"

#include "engine/Engine.h"
#include "engine/EngineState.h"
#include "engine/FirstPersonCamera.h"
#include "foundation/File.h"
#include "scene/Attrib.h"
#include "scene/AttribDecorator.h"
#include "scene/SolidComposite.h"
#include "support/CharacterWorld.h"
#include "support/GlContext.h"
#include "support/LeafFiles.h"
#include "support/ReportCapture.h"
#include "support/TestRoom.h"
#include "world/Level.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

// The current state, looking through a camera the test moves.
class CameraState : public EngineState
{
public:
    CameraState() : m_pCamera(new FirstPersonCamera) {}
    void Draw() override {}
    SharedPtr<Camera> GetCamera() override { return m_pCamera; }
    void MoveCamera(float x, float y, float z)
    {
        Orientation o;
        o.x = x;
        o.y = y;
        o.z = z;
        m_pCamera->SetOrientation(o);
    }

private:
    SharedPtr<Camera> m_pCamera;
};

class SortSceneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A small plate about the origin, and a wall 2 wide and 2 high
        // facing +z in the plane z = 0.
        m_files.Write("plate.leaf", LeafFile(8, "4", 2, UpFacingSquare(-0.5f, 0.5f, 0, -0.5f, 0.5f), false));
        m_files.Write("wall.leaf", LeafFile(8, "4", 2, FacingSquare(-1, 1, 0, 2, 0), false));
        m_pState = new CameraState;
        Engine* pEngine = Engine::Instance();
        pEngine->RegisterEngineState("sort_test", m_pState);
        pEngine->ChangeState("sort_test", Engine::IMMEDIATE);
    }

    static SharedPtr<SolidComponent> Leaf(const std::string& name, float x, float y, float z)
    {
        SharedPtr<SolidComponent> leaf = SolidComponent::LoadSolid(name);
        Orientation* o = leaf->GetOrientation();
        o->x = x;
        o->y = y;
        o->z = z;
        return leaf;
    }

    // A composite of plates at the points.
    static SharedPtr<SolidComponent> Plates(const std::vector<VertexBase>& at)
    {
        SolidComposite* pRoot = new SolidComposite;
        SharedPtr<SolidComponent> root(pRoot);
        for (const VertexBase& p : at)
        {
            pRoot->AddComponent(Leaf("plate.leaf", p.x, p.y, p.z));
        }
        return root;
    }

    // The centres of the pieces' spheres, in the order they are drawn.
    static std::vector<VertexBase> Centres(const SortScene& scene)
    {
        std::vector<VertexBase> centres;
        for (const SharedPtr<SolidComponent>& piece : scene.GetPieces())
        {
            centres.push_back(piece->GetBoundingSphere()->GetCentre());
        }
        return centres;
    }

    SceneFiles m_files;
    CameraState* m_pState = 0;
};

} // namespace

TEST_F(SortSceneTest, ALoneLeafIsItsOnlyPiece)
{
    SortScene scene;
    SharedPtr<SolidComponent> leaf = SolidComponent::LoadSolid("plate.leaf");
    scene.AddSolid(leaf);
    ASSERT_EQ(1u, scene.GetPieces().size());
    EXPECT_EQ(leaf.GetPtr(), scene.GetPieces()[0].GetPtr());
    EXPECT_TRUE(scene.IsTranslucent());
    EXPECT_STREQ("sortscene", scene.GetTypeName());
}

// Two plain leaves and a third under a colour decorator, in a composite
// moved to (100, 0, 0): three pieces, each a private chain down to the
// shared leaf, carrying copies of the transforms above it; the third with
// a clone of the colour of its own.
TEST_F(SortSceneTest, EveryLeafBecomesAPieceWithItsOwnTransformsAndAttribute)
{
    SharedPtr<SolidComponent> a = Leaf("plate.leaf", 1, 0, 0);
    SharedPtr<SolidComponent> b = Leaf("plate.leaf", 2, 0, 0);
    SharedPtr<SolidComponent> c = Leaf("plate.leaf", 3, 0, 0);
    AttribDecorator* pDecorator = new AttribDecorator;
    SharedPtr<SolidComponent> decorated(pDecorator);
    SharedPtr<Attrib> colour(new ColourAttrib);
    pDecorator->SetAttrib(colour);
    pDecorator->AddComponent(c);
    SolidComposite* pRoot = new SolidComposite;
    SharedPtr<SolidComponent> root(pRoot);
    pRoot->AddComponent(a);
    pRoot->AddComponent(b);
    pRoot->AddComponent(decorated);
    root->GetOrientation()->x = 100;

    SortScene scene;
    scene.AddSolid(root);
    ASSERT_EQ(3u, scene.GetPieces().size());
    const SharedPtr<SolidComponent> leaves[] = {a, b, c};
    for (int i = 0; i < 3; ++i)
    {
        SolidComposite* pPiece = dynamic_cast<SolidComposite*>(scene.GetPieces()[i].GetPtr());
        ASSERT_TRUE(pPiece);
        ASSERT_EQ(1, pPiece->GetNumChildren());
        SolidComposite* pRootCopy = dynamic_cast<SolidComposite*>(pPiece->GetChild(0).GetPtr());
        ASSERT_TRUE(pRootCopy);
        EXPECT_NE(pRoot, pRootCopy);
        EXPECT_EQ(100, pRootCopy->GetOrientation()->x);
        ASSERT_EQ(1, pRootCopy->GetNumChildren());
        SolidComponent* pBelow = pRootCopy->GetChild(0).GetPtr();
        if (i == 2)
        {
            AttribDecorator* pCopy = dynamic_cast<AttribDecorator*>(pBelow);
            ASSERT_TRUE(pCopy);
            EXPECT_NE(pDecorator, pCopy);
            ASSERT_TRUE(pCopy->GetAttrib());
            EXPECT_NE(colour.GetPtr(), pCopy->GetAttrib().GetPtr());
            EXPECT_STREQ("colour", pCopy->GetAttrib()->GetTypeName());
            pBelow = pCopy->GetChild(0).GetPtr();
        }
        EXPECT_EQ(leaves[i].GetPtr(), pBelow);
        // Each piece's sphere is its leaf's, under every transform above it.
        EXPECT_NEAR(101 + i, scene.GetPieces()[i]->GetBoundingSphere()->GetCentre().x, 1e-4);
    }
    // The original tree is untouched.
    EXPECT_EQ(3, pRoot->GetNumChildren());
    EXPECT_EQ(colour.GetPtr(), pDecorator->GetAttrib().GetPtr());
}

// Only x and z count: from (0, 5, 0) the piece at (10, 0, 0) is farther
// than the one at (0, 50, 3), so it comes first.
TEST_F(SortSceneTest, PiecesAreDrawnFarthestFirstAcrossTheGround)
{
    SortScene scene;
    scene.AddSolid(Plates({VertexBase(0, 50, 3), VertexBase(10, 0, 0)}));
    m_pState->MoveCamera(0, 5, 0);
    scene.Draw();
    std::vector<VertexBase> centres = Centres(scene);
    ASSERT_EQ(2u, centres.size());
    EXPECT_EQ(VertexBase(10, 0, 0), centres[0]);
    EXPECT_EQ(VertexBase(0, 50, 3), centres[1]);
    EXPECT_EQ(13, DistanceSquared(VertexBase(1, 100, 2), VertexBase(3, -100, 5)));
}

// The sort runs only when the camera has moved: a piece moved behind the
// scene's back keeps its place until then.
TEST_F(SortSceneTest, AStillCameraSortsOnce)
{
    SortScene scene;
    scene.AddSolid(Plates({VertexBase(10, 0, 0), VertexBase(20, 0, 0)}));
    m_pState->MoveCamera(0, 0, 1);
    scene.Draw();
    ASSERT_EQ(20, Centres(scene)[0].x);

    scene.GetPieces()[1]->GetBoundingSphere()->SetCentre(VertexBase(30, 0, 0));
    scene.Draw();
    EXPECT_EQ(20, Centres(scene)[0].x);

    m_pState->MoveCamera(0, 0, 2);
    scene.Draw();
    EXPECT_EQ(30, Centres(scene)[0].x);
}

// The collision volume holds the walls where the solids stand, and the
// scene's sphere encloses the solids where they stand.
TEST_F(SortSceneTest, TheCollisionVolumeAndSphereHoldTheSolidsWhereTheyStand)
{
    SolidComposite* pTree = new SolidComposite;
    SharedPtr<SolidComponent> tree(pTree);
    pTree->AddComponent(Leaf("wall.leaf", 0, 0, 0));
    tree->GetOrientation()->x = 20;
    SortScene scene;
    scene.AddSolid(tree);
    const HeightServer* pVolume = scene.GetCollisionVol();
    ASSERT_TRUE(pVolume);
    // (A wall is met from the side it faces.)
    EXPECT_TRUE(pVolume->Intersects(VertexBase(20, 1, 1), VertexBase(20, 1, -1), 0.1f));
    EXPECT_FALSE(pVolume->Intersects(VertexBase(0, 1, 1), VertexBase(0, 1, -1), 0.1f));

    const BoundingSphere* pSphere = scene.GetBoundingSphere();
    EXPECT_NEAR(20, pSphere->GetCentre().x, 1e-4);
    EXPECT_NEAR(1, pSphere->GetCentre().y, 1e-4);
    EXPECT_NEAR(std::sqrt(2.0f), pSphere->GetRadius(), 1e-3);

    // A second solid grows the sphere to enclose both.
    scene.AddSolid(Leaf("plate.leaf", 0, 0, 0));
    EXPECT_GT(scene.GetBoundingSphere()->GetRadius(), 10);
}

TEST_F(SortSceneTest, LoadReadsTheSolidsAndReportsWhatIsMissing)
{
    m_files.Write("plate.comp", CompositeFile({{"plate.leaf", 0, 0, 0, 0}}));
    const struct
    {
        const char* record;
        size_t pieces;
        const char* message;
    } cases[] = {
        {"2\nplate.comp\nplate.leaf\n", 2, 0},
        {"", 0, "Expected number of solids."},
        {"2\nplate.comp\n", 1, "Expected solid name."},
        {"2\nplate.comp\nmissing.comp\n", 1, "Bad solid name in sortscene list."},
    };
    for (const auto& c : cases)
    {
        m_files.Write("scene.txt", std::string("1\n") + c.record);
        ReportCapture reports;
        File file;
        ASSERT_TRUE(file.OpenRead("scene.txt"));
        SortScene scene;
        EXPECT_EQ(c.message == 0, scene.Load(&file)) << c.record;
        EXPECT_EQ(c.pieces, scene.GetPieces().size()) << c.record;
        if (c.message)
        {
            EXPECT_TRUE(reports.Has(c.message)) << c.message;
        }
    }
}

namespace
{

class SortSceneCharacterTest : public CharacterWorldTest
{
protected:
    void TearDown() override { Engine::Instance()->ClearGameObjects(); }
};

} // namespace

// A tree of the scene, a trunk 1 wide standing at (0, 0, 5), stops a
// character walking at it from the origin.
TEST_F(SortSceneCharacterTest, ACharacterBumpsIntoATree)
{
    REQUIRE_GL();
    m_files.Write("floor.leaf", LeafFile(11, "4", 2, UpFacingSquare(-20, 20, 0, -20, 20), false));
    m_files.Write("floor.comp", CompositeFile({{"floor.leaf", 0, 0, 0, 0}}));
    WriteBoxSolid(m_files, "trunk.comp", 1, 3);
    SharedPtr<Level> pLevel(new Level);
    pLevel->AddRoom(RoomOfScene(1, 0, "floor.comp"));
    pLevel->SetRoomId(1);

    SharedPtr<SortScene> pTrees(new SortScene);
    SharedPtr<SolidComponent> trunk = SolidComponent::LoadSolid("trunk.comp");
    trunk->GetOrientation()->z = 5;
    pTrees->AddSolid(trunk);
    pTrees->SetId(7);
    pTrees->SetRoomId(1);
    pLevel->AddGameObject(pTrees.GetPtr());

    CharacterGameObject walker;
    walker.SetLevel(pLevel.GetPtr());
    Place(&walker, 0, 0, 0);
    walker.SetForwardVel(5);
    for (int i = 0; i < 50; ++i)
    {
        Frame(&walker);
    }
    EXPECT_LT(walker.GetOrientation()->z, 4.01f);
    EXPECT_GT(walker.GetOrientation()->z, 3.5f);
}
