/*
 * Tests Portal and PortalDestination: loading them from records, the report each short record
 * gives, and what a collision does. PortalTest builds a level with rooms 0 and 1, played by the
 * running state. Room 0 holds a portal whose record names destination 102, and room 1 holds that
 * destination and a Visitor that counts room entries. A player collision moves the player and the
 * camera to the destination's orientation, switches the current room, tells that room's objects
 * and plays the configured sound. An NPC collision moves only the NPC from one room's object list
 * to the other's.
 */
#include "game/Portal.h"

#include "engine/FirstPersonCamera.h"
#include "game/PortalDestination.h"
#include "states/EngineRunning.h"
#include "support/CharacterWorld.h"
#include "support/ContentFixture.h"
#include "support/GlContext.h"
#include "support/RecordFile.h"
#include "support/ReportCapture.h"
#include "support/TestLevelFactory.h"
#include "world/Level.h"
#include "world/Npc.h"
#include "world/Player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

// An object of a room that counts the times the room was entered.
class Visitor : public GameObject
{
public:
    void Draw() override {}
    const BoundingSphere* GetBoundingSphere() const override { return 0; }
    void CreateBoundingSphere(const Matrix&) override {}
    const char* GetTypeName() const override { return "visitor"; }
    // Counted when the room holding this object becomes the current room; the player test expects
    // exactly one entry.
    void OnRoomEntry() override { ++entries; }

    int entries = 0;
};

// Position (12, 2, -9) with rotations (0, 90, 0); player, camera and NPC arrivals are compared
// against it.
const Orientation ARRIVAL = MakeOrientation(12, 2, -9, 0, 90, 0);

// Level 0 of rooms 0 and 1 played by the running state, room 0 current,
// with a portal (id 101, at the origin, radius 2) in room 0 and its
// destination (id 102) in room 1.
class PortalTest : public ContentFixture
{
protected:
    PortalTest() : ContentFixture(true) {}

    void SetUp() override
    {
        ContentFixture::SetUp();
        // When the fixture skips the test, none of the level set-up below runs.
        if (IsSkipped())
        {
            return;
        }
        // The portal plays the sound named by the config key "portal"; the collision test expects
        // this file's SoundPath.
        m_pEngine->SetConfigValue("portal", "whoosh.wav");
        m_pRunning = ER();
        m_pRunning->OnNewLevel();
        // A player collision also moves the camera to the arrival orientation, so the running
        // state needs a camera first.
        m_pRunning->SetCameraStyle(new FirstPersonCamera);
        m_pLevel = m_pRunning->GetLevel();
        ASSERT_NE(m_pLevel, nullptr);

        m_pPortal = new Portal;
        m_pPortal->SetId(101);
        // The record reads as centre (0, 0, 0), radius 2 and destination id 102, which the first
        // test reads back.
        ASSERT_TRUE(LoadRecord(m_pPortal.GetPtr(), "0\n0\n0\n2\n102\n"));
        m_pLevel->AddGameObject(m_pPortal);
        m_pDestination = Add(new PortalDestination, 102, 1);
        m_pDestination->SetOrientation(ARRIVAL);
        m_pVisitor = Add(new Visitor, 103, 1);
        m_pPlayer = m_pEngine->GetPlayer();
        m_pPlayer->SetOrientation(MakeOrientation(1, 0, 0, 0, 0, 0));
    }
    // Sets the id and the room before the level takes the object, and returns the shared pointer
    // so the test can keep inspecting it.
    template <class T> SharedPtr<T> Add(T* pObject, int id, int roomId)
    {
        SharedPtr<T> held(pObject);
        pObject->SetId(id);
        pObject->SetRoomId(roomId);
        m_pLevel->AddGameObject(held);
        return held;
    }

    // Tells which of rooms 0 and 1 of level 0 lists the object, or -1 if neither does; a moved
    // object must also leave its old room's list.
    int RoomOf(int id)
    {
        for (int room : {0, 1})
        {
            if (m_pEngine->GetGameObjects(0, room).count(id))
            {
                return room;
            }
        }
        return -1;
    }

    LevelServerWith m_levels{new TestLevelFactory};
    EngineRunning* m_pRunning = 0;
    Level* m_pLevel = 0;
    Player* m_pPlayer = 0;
    SharedPtr<Portal> m_pPortal;
    SharedPtr<PortalDestination> m_pDestination;
    SharedPtr<Visitor> m_pVisitor;
};

} // namespace

TEST_F(PortalTest, TheRecordsPlaceThePortalAndItsDestination)
{
    EXPECT_STREQ("portal", m_pPortal->GetTypeName());
    EXPECT_EQ(102, m_pPortal->GetDestinationId());
    EXPECT_EQ(2.0f, m_pPortal->GetBoundingSphere()->GetRadius());

    // Each answers from its own place, not from one that all of its kind
    // share: an answer still holds after another's was asked for.
    Portal other;
    // The portal keeps only the position: the rotations 10, 20 and 30 read back as 0.
    other.SetOrientation(MakeOrientation(5, 6, 7, 10, 20, 30));
    const Orientation* pOtherPlace = other.GetOrientation();
    const Orientation* pPortalPlace = m_pPortal->GetOrientation();
    EXPECT_EQ(MakeOrientation(5, 6, 7, 0, 0, 0), *pOtherPlace);
    EXPECT_EQ(MakeOrientation(0, 0, 0, 0, 0, 0), *pPortalPlace);
    PortalDestination place;
    // The first three values become the sphere centre (1, 2, 3); a destination's sphere has radius
    // 1.
    ASSERT_TRUE(LoadRecord(&place, "1\n2\n3\n0\n45\n0\n"));
    EXPECT_STREQ("portaldest", place.GetTypeName());
    const BoundingSphere* pPlaceSphere = place.GetBoundingSphere();
    const BoundingSphere* pDestinationSphere = m_pDestination->GetBoundingSphere();
    EXPECT_EQ(VertexBase(1, 2, 3), pPlaceSphere->GetCentre());
    EXPECT_EQ(VertexBase(12, 2, -9), pDestinationSphere->GetCentre());
    EXPECT_EQ(1.0f, pDestinationSphere->GetRadius());

    // Each short record must fail with one report naming the first value it lacks: two numbers
    // lack the rest of the centre, four lack the destination id, and a destination with two
    // numbers lacks Z.
    const struct
    {
        SharedPtr<GameObject> (*make)();
        const char* record;
        const char* message;
    } cases[] = {
        {&NewObject<Portal>, "0\n0\n", "Failed to load bounding sphere centre"},
        {&NewObject<Portal>, "0\n0\n0\n2\n", "Expected ID for portal destination."},
        {&NewObject<PortalDestination>, "1\n2\n", "Expected orientation Z."},
    };
    for (const auto& c : cases)
    {
        SharedPtr<GameObject> pObject = c.make();
        EXPECT_EQ(FailureReport([&] { return LoadRecord(pObject.GetPtr(), c.record); }, 1),
                  std::vector<std::string>{c.message});
    }
}

TEST_F(PortalTest, ThePlayerArrivesInTheDestinationsRoomWithTheCamera)
{
    // A null player is ignored: no sound plays and room 0 stays current.
    m_pPortal->HandlePlayerCollision(0);
    EXPECT_TRUE(m_pSounds->played.empty());
    EXPECT_EQ(0, m_pLevel->GetRoomId());

    m_pPortal->HandlePlayerCollision(m_pPlayer);
    EXPECT_EQ(ARRIVAL, *m_pPlayer->GetOrientation());
    EXPECT_EQ(ARRIVAL, *m_pRunning->GetCamera()->GetOrientation());
    EXPECT_EQ(1, m_pLevel->GetRoomId());
    EXPECT_EQ(1, m_pVisitor->entries);
    EXPECT_EQ(std::vector<std::string>{SoundPath("whoosh.wav")}, m_pSounds->played);
}

// A destination id that names no object, or an object that is not a
// destination, takes nothing anywhere and plays no sound.
TEST_F(PortalTest, APortalWithoutADestinationDoesNothing)
{
    // The NPC sits in room 0 so the checks below can show that it is not moved either.
    SharedPtr<Npc> pNpc = Add(new Npc, 104, 0);
    for (const char* record : {"0\n0\n0\n2\n999\n", "0\n0\n0\n2\n103\n"})
    {
        // A fresh portal for each record: 999 names no object, and 103 names the Visitor, which is
        // not a destination.
        Portal portal;
        ASSERT_TRUE(LoadRecord(&portal, record));
        portal.HandlePlayerCollision(m_pPlayer);
        portal.HandleObjectCollision(pNpc.GetPtr());
        EXPECT_EQ(MakeOrientation(1, 0, 0, 0, 0, 0), *m_pPlayer->GetOrientation()) << record;
        EXPECT_EQ(0, m_pLevel->GetRoomId()) << record;
        EXPECT_EQ(0, RoomOf(104)) << record;
    }
    EXPECT_TRUE(m_pSounds->played.empty());
}

// A character meets the portal in its own walk over the room's objects and
// leaves the room in the middle of it.
TEST_F(PortalTest, AnNpcWalkingIntoThePortalMovesToTheDestinationsRoom)
{
    CharacterControl::Init();
    SharedPtr<Npc> pNpc = Add(new Npc, 104, 0);
    // The Visitor is added after the NPC, so the walk over room 0 goes on after the NPC has left,
    // and the Visitor must stay in room 0.
    SharedPtr<Visitor> pAfter = Add(new Visitor, 105, 0);
    // At x 0.5 the NPC lies inside the portal's radius-2 sphere at the origin.
    Place(pNpc.GetPtr(), 0.5f, 0, 0);
    StepFrame(0.02f);
    pNpc->Update();
    EXPECT_EQ(1, RoomOf(104));
    EXPECT_EQ(1, pNpc->GetRoomId());
    // The NPC takes the destination's position, not an offset from it.
    EXPECT_EQ(ARRIVAL.GetVertex(), pNpc->GetPosition());
    EXPECT_EQ(0, RoomOf(105));
    EXPECT_EQ(0, m_pLevel->GetRoomId()); // the player stays
    // The NPC's trip plays the portal sound once.
    EXPECT_EQ(1u, m_pSounds->played.size());
}
