/*
 * Tests a cooperation group's record of placed pieces, its members, and the singleton manager that
 * hands out groups by name. The record keeps each piece id once, with the most recently placed
 * first. The movers that join a group keep a counted handle to it. The manager's ClearAllGroups
 * empties every group, but a mover still holding a group keeps it alive. The last test puts pieces
 * into the engine and counts the ids in the record that name a piece resting at a given height.
 */
#include "ai/CooperationGroup.h"

#include "ai/SingleCooperationGroupManager.h"
#include "engine/Engine.h"
#include "scene/SolidComposite.h"
#include "world/Takeable.h"
#include "world/Target.h"
#include "world/PieceMover.h"

#include <gtest/gtest.h>

#include <deque>

using namespace Trevalder;

TEST(CooperationGroup, KeepsEachPlacedPieceOnceMostRecentFirst)
{
    // Held by a shared pointer because a mover that joins keeps a counted handle to the group, as
    // the later tests check through GetRefCount.
    SharedPtr<CooperationGroup> pGroup(new CooperationGroup);
    CooperationGroup& group = *pGroup;
    EXPECT_EQ(group.GetPieceOrder(5), -1); // an empty record
    group.SetPieceUsed(5, true);
    group.SetPieceUsed(7, true);
    // Placing 5 again adds no second entry and moves 5 to the front, so after 5, 7, 5 the record
    // reads {5, 7} and 5's order is 0.
    group.SetPieceUsed(5, true);
    EXPECT_EQ(group.GetUsedPieces(), std::deque<int>({5, 7}));
    EXPECT_EQ(group.GetPieceOrder(5), 0);
    EXPECT_EQ(group.GetPieceOrder(7), 1);
    EXPECT_EQ(group.GetPieceOrder(9), -1);
    EXPECT_TRUE(group.IsPieceUsed(7));
    EXPECT_FALSE(group.IsPieceUsed(9));

    group.SetPieceUsed(9, false); // not there: nothing changes
    EXPECT_EQ(group.GetUsedPieces(), std::deque<int>({5, 7}));
    // Removing takes the entry out wherever it sits, which leaves 7 alone.
    group.SetPieceUsed(5, false);
    EXPECT_EQ(group.GetUsedPieces(), std::deque<int>({7}));

    // Joining makes the group the mover's own.
    PieceMover mover;
    group.Join(&mover);
    EXPECT_EQ(mover.GetCooperationGroup(), &group);
    EXPECT_EQ(group.GetMembers(), std::vector<PieceMover*>({&mover}));
    // Clear empties both the record and the member list.
    group.Clear();
    EXPECT_TRUE(group.GetUsedPieces().empty());
    EXPECT_TRUE(group.GetMembers().empty());
}

TEST(CooperationGroup, ManagerJoinsByNameAndClearingLeavesMoversAnEmptiedGroup)
{
    // The manager is process-wide, so the test clears its groups at the start and the end to stay
    // apart from other tests.
    SingleCooperationGroupManager* pManager = Singleton<SingleCooperationGroupManager>::Instance();
    pManager->ClearAllGroups();
    PieceMover a;
    PieceMover b;
    pManager->JoinOrCreateGroup(&a, "name");
    // Joining the same name twice lists the mover twice, as the {&a, &a} members show.
    pManager->JoinOrCreateGroup(&a, "name");
    pManager->JoinOrCreateGroup(&b, "other");
    CooperationGroup* pGroup = CooperationGroup::Of(&a);
    ASSERT_NE(pGroup, nullptr);
    EXPECT_EQ(pGroup->GetMembers(), std::vector<PieceMover*>({&a, &a}));
    // A different name gives b a different group.
    EXPECT_NE(b.GetCooperationGroup(), pGroup);
    pGroup->SetPieceUsed(3, true);

    // The manager lets go; the movers keep live, emptied groups.
    pManager->ClearAllGroups();
    ASSERT_EQ(a.GetCooperationGroup(), pGroup);
    EXPECT_TRUE(pGroup->GetMembers().empty());
    EXPECT_FALSE(pGroup->IsPieceUsed(3));
    // A count of 1 means only a's handle still holds the group once the manager lets go.
    EXPECT_EQ(pGroup->GetRefCount(), 1);

    // Joining "name" again makes a new, empty group; the old one goes.
    pManager->JoinOrCreateGroup(&b, "name");
    CooperationGroup* pNew = CooperationGroup::Of(&b);
    EXPECT_EQ(pNew->GetMembers(), std::vector<PieceMover*>({&b}));
    EXPECT_TRUE(pNew->GetUsedPieces().empty());
    // a leaves its emptied group for the new one of the same name.
    pManager->JoinOrCreateGroup(&a, "name");
    EXPECT_EQ(a.GetCooperationGroup(), pNew);
    pManager->ClearAllGroups();
}

TEST(CooperationGroup, ACarrierKeepsItsGroupAliveAndReadsBackOnlyACooperationGroup)
{
    PieceMover mover;
    // A fresh mover carries no group, so Of returns null.
    EXPECT_EQ(CooperationGroup::Of(&mover), nullptr);
    // Any group the carrier holds stays alive with it, but only a
    // cooperation group reads back as one.
    PieceMoverGroup* pOther = new PieceMoverGroup;
    mover.SetCooperationGroup(pOther);
    // Setting the group takes one counted reference on the carrier's behalf.
    EXPECT_EQ(pOther->GetRefCount(), 1);
    EXPECT_EQ(CooperationGroup::Of(&mover), nullptr);
    {
        SharedPtr<CooperationGroup> pJoined(new CooperationGroup);
        // Joining replaces the plain group on the carrier with this one, and Of now returns it.
        pJoined->Join(&mover);
        EXPECT_EQ(CooperationGroup::Of(&mover), pJoined.GetPtr());
    }
    // The carrier's handle is the last one: the group lives on with it.
    CooperationGroup* pGroup = CooperationGroup::Of(&mover);
    ASSERT_NE(pGroup, nullptr);
    EXPECT_EQ(pGroup->GetRefCount(), 1);
    EXPECT_EQ(pGroup->GetMembers(), std::vector<PieceMover*>({&mover}));
}

namespace
{

// A minimal takeable with an id, a composite solid and a height y, which is enough for the engine
// to hold it and for the height count to read it.
class Piece : public Takeable
{
public:
    Piece(int id, float y)
    {
        SetId(id);
        SetSolid(new SolidComposite);
        Orientation o;
        o.y = y;
        SetOrientation(o);
    }
    const char* GetTypeName() const override { return "piece"; }
    void Use() override {}
};

// A target with no behaviour of its own. It shows that an id naming something other than a piece
// is not counted.
class Marker : public Target
{
};

} // namespace

TEST(CooperationGroup, CountsThePlacedPiecesRestingAtAHeight)
{
    Engine* pEngine = Engine::Instance();
    pEngine->HoldGameObject(1, 1, new Piece(101, 2));
    pEngine->HoldGameObject(1, 1, new Piece(102, 2));
    pEngine->HoldGameObject(1, 1, new Piece(103, 0));
    pEngine->HoldGameObject(1, 1, new Piece(104, 2)); // at the height, not placed by the group
    SharedPtr<GameObject> pMarker(new Marker);
    pMarker->SetId(105);
    pEngine->HoldGameObject(1, 1, pMarker);

    CooperationGroup group;
    for (int id : {101, 102, 103, 105, 999}) // 105 is no piece, 999 is gone
    {
        group.SetPieceUsed(id, true);
    }
    // At height 2, pieces 101 and 102 count. 104 is at that height but not in the record, 105 is
    // no piece and 999 is not held, so the count is 2.
    EXPECT_EQ(group.GetNumPiecesPlacedAtHeight(2), 2);
    EXPECT_EQ(group.GetNumPiecesPlacedAtHeight(0), 1);
    EXPECT_EQ(group.GetNumPiecesPlacedAtHeight(1), 0);
    // The engine is a singleton, so its objects are cleared for later tests.
    pEngine->ClearGameObjects();
}
