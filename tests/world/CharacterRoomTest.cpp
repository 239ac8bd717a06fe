// Characters among the other objects of their room: what their combined
// height server gathers, and the NPCs' meetings with the room's objects.
#include "engine/Engine.h"
#include "support/CharacterWorld.h"
#include "support/CountingSolid.h"
#include "support/GlContext.h"
#include "support/TestRoom.h"
#include "world/Level.h"
#include "world/Npc.h"
#include "world/Platform.h"
#include "world/Player.h"
#include "world/SolidGameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

class Block : public SolidGameObject
{
public:
    const char* GetTypeName() const override { return "block"; }
};

// An NPC that records whom it meets.
class Meeting : public Npc
{
public:
    void HandleObjectCollision(GameObject* pOther) override { met.push_back(pOther->GetId()); }
    std::vector<int> met;
};

class CharacterRoomTest : public CharacterWorldTest
{
protected:
    void SetUp() override
    {
        CharacterWorldTest::SetUp();
        m_files.Write("floor.leaf", LeafFile(8, "4", 2, UpFacingSquare(-50, 50, 0, -50, 50), false));
        m_files.Write("floor.comp", CompositeFile({{"floor.leaf", 0, 0, 0, 0}}));
        WriteBoxSolid(m_files, "box.comp", 1, 1);
        m_level = new Level;
        m_level->SetId(1);
    }
    void TearDown() override
    {
        Engine::Instance()->ClearGameObjects();
        Player* pPlayer = Engine::Instance()->GetPlayer();
        pPlayer->SetState(UNKNOWN);
    }

    // Enters the floor room: needs GL, for the room's light.
    void EnterFloorRoom()
    {
        m_level->AddRoom(RoomOfScene(1, 1, "floor.comp"));
        m_level->SetRoomId(1);
    }

    template <class T>
    SharedPtr<T> Add(T* pObject, int id)
    {
        SharedPtr<T> p(pObject);
        p->SetId(id);
        p->SetRoomId(1);
        m_level->AddGameObject(p);
        return p;
    }

    SharedPtr<Block> AddBlock(int id, float x)
    {
        SharedPtr<Block> pBlock = Add(new Block, id);
        pBlock->SetSolid(SolidComponent::LoadSolid("box.comp"));
        Orientation o;
        o.x = x;
        pBlock->SetOrientation(o);
        return pBlock;
    }

    static int Triangles(const HeightServer& server)
    {
        return server.GetNumHeightPolys() + server.GetNumWallPolys();
    }

    SharedPtr<Level> m_level;
};

TEST_F(CharacterRoomTest, TheCombinedServerGathersTheRoomsObjectsInPlayAndThePlayer)
{
    REQUIRE_GL();
    EnterFloorRoom();
    AddBlock(5, 3);
    AddBlock(6, -3)->SetState(OUT_OF_PLAY);
    SharedPtr<Npc> pDead = Add(new Npc, 7);
    m_files.Write("volume.txt", "1\nbox.comp\n");
    File volumeFile;
    ASSERT_TRUE(volumeFile.OpenRead("volume.txt"));
    ASSERT_TRUE(pDead->LoadCollisionVolume(&volumeFile));
    pDead->SetState(DEAD);
    SharedPtr<Platform> pPlatform = Add(new Platform, 8);
    HeightServer deck;
    AddFloor(&deck, 1, 5, 6, 5, 6);
    pPlatform->AddToHeightServer(deck);

    Player* pPlayer = Engine::Instance()->GetPlayer();
    File playerVolume;
    ASSERT_TRUE(playerVolume.OpenRead("volume.txt"));
    ASSERT_TRUE(pPlayer->LoadCollisionVolume(&playerVolume));
    pPlayer->SetLevel(m_level.GetPtr());
    pPlayer->RecalcCollisionVol();

    SharedPtr<Npc> pWalker = Add(new Npc, 9);
    pWalker->RefreshHeightServer();
    const HeightServer& gathered = pWalker->GetHeightServer();
    // The floor under it, the block in play, the platform's deck and the
    // player's box; not the block out of play nor the dead NPC's box.
    EXPECT_EQ(Triangles(gathered), 2 + 12 + 2 + 12);
    float y = 0;
    EXPECT_TRUE(gathered.GetHeight(3, 0, &y));
    EXPECT_FLOAT_EQ(y, 1); // the block's top
    EXPECT_FALSE(gathered.GetHeight(-3, 0.4f, &y) && y > 0.5f);

    // The player gathers everyone but itself; out of play, no one gathers it.
    pPlayer->RefreshHeightServer();
    EXPECT_EQ(Triangles(pPlayer->GetHeightServer()), 2 + 12 + 2);
    pPlayer->SetState(OUT_OF_PLAY);
    pWalker->RefreshHeightServer();
    EXPECT_EQ(Triangles(pWalker->GetHeightServer()), 2 + 12 + 2);
}

TEST_F(CharacterRoomTest, NpcsMeetTheObjectsTheirSpheresTouchAndAHandlerMayMoveThem)
{
    REQUIRE_GL();
    EnterFloorRoom();
    SharedPtr<Meeting> pA = Add(new Meeting, 5);
    SharedPtr<Meeting> pB = Add(new Meeting, 6);
    SharedPtr<Meeting> pFar = Add(new Meeting, 7);
    SharedPtr<Meeting> pGone = Add(new Meeting, 8);
    Place(pB.GetPtr(), 0.5f, 0, 0);
    Place(pFar.GetPtr(), 5, 0, 0);
    pGone->SetState(OUT_OF_PLAY);

    // Meeting A, B leaves for another room and a newcomer arrives: the walk
    // goes on over the room as it was.
    class Mover : public Meeting
    {
    public:
        void HandleObjectCollision(GameObject* pOther) override
        {
            Meeting::HandleObjectCollision(pOther);
            Engine::Instance()->GameObjectChangeRoom(GetId(), 2);
            SharedPtr<Meeting> pNew(new Meeting);
            pNew->SetId(20);
            pNew->SetRoomId(1);
            pLevel->AddGameObject(pNew);
        }
        Level* pLevel = 0;
    };
    SharedPtr<Mover> pMover = Add(new Mover, 4);
    pMover->pLevel = m_level.GetPtr();
    Place(pMover.GetPtr(), -0.5f, 0, 0);

    pA->CheckCharacterCollisions();
    EXPECT_EQ(pA->met, std::vector<int>({4, 6}));
    EXPECT_EQ(pMover->met, std::vector<int>({5}));
    EXPECT_EQ(pB->met, std::vector<int>({5}));
    EXPECT_TRUE(pFar->met.empty());
    EXPECT_EQ(Engine::Instance()->GetGameObjects(1, 1).count(4), 0u);
    EXPECT_EQ(Engine::Instance()->GetGameObjects(1, 1).count(20), 1u);
}

TEST_F(CharacterRoomTest, ADeadOrFadingCharacterCastsNoShadow)
{
    WithCountingShadow<CharacterGameObject> walker;
    for (State s : {UNKNOWN, DEAD, FADING, OUT_OF_PLAY, MOVING})
    {
        walker.SetState(s);
        walker.DrawShadow();
    }
    EXPECT_EQ(walker.shadow->draws, 2);
}

} // namespace
