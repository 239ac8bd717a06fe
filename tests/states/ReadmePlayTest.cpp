// What README.md tells a player about play, checked by playing the
// generated levels of our data: which way a blocked stupid turns, the
// shed's open side, the ramp's low end and the follow camera.  Where the
// README names a direction, the test reads the word from the README, so
// that the two cannot drift apart.
#include "engine/GameState.h"
#include "foundation/Angle.h"
#include "engine/ThirdPersonCamera2.h"
#include "game/Bean.h"
#include "game/Shed.h"
#include "game/Stupid.h"
#include "game/TakeableCrate.h"
#include "states/EngineStateLevelCompleted.h"
#include "support/LevelObjects.h"
#include "support/PlayedLevel.h"
#include "support/ReadmeText.h"
#include "world/Level.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

class ReadmePlay : public PlayedLevelTest
{
protected:
    // The level of that id (0 for level 1) entered afresh, as a new game
    // that reached it enters it; then frames until the player, who starts
    // in the air and may bounce, has stood for ten frames.
    void Enter(int levelId)
    {
        m_pEngine->GetGameState()->Set("real_level", static_cast<float>(levelId));
        m_pRunning->OnNewLevel();
        ASSERT_EQ(m_pRunning->GetLevel()->GetId(), levelId);
        int standing = 0;
        for (int frame = 0; frame < 150 && standing < 10; ++frame)
        {
            Frame();
            standing = m_pPlayer->IsFalling() ? 0 : standing + 1;
        }
        ASSERT_EQ(standing, 10);
    }

    // The sign of a turn to the left: the heading change of the key the
    // README's key table gives that turn ("A"), the heading put back.
    float LeftSign()
    {
        const float before = m_pPlayer->GetOrientation()->yRot;
        HoldKey('a', 3);
        Frames(2);
        const float turned = AngleCompare::DegDiff(before, m_pPlayer->GetOrientation()->yRot);
        Place(m_pPlayer, m_pPlayer->GetOrientation()->x, m_pPlayer->GetOrientation()->z, before);
        return turned > 0 ? 1.0f : -1.0f;
    }

    // Frames until every stupid of the level has come out: the stupids in
    // the order in which they came out.
    std::vector<Stupid*> StupidsAsTheyComeOut()
    {
        std::vector<Stupid*> asleep = ObjectsOf<Stupid>(m_pRunning->GetLevel());
        std::vector<Stupid*> out;
        for (int frame = 0; frame < 400 && !asleep.empty(); ++frame)
        {
            Frame();
            for (auto it = asleep.begin(); it != asleep.end();)
            {
                if ((*it)->GetState() == UNKNOWN)
                {
                    out.push_back(*it);
                    it = asleep.erase(it);
                }
                else
                {
                    ++it;
                }
            }
        }
        return out;
    }

    // A character put at (x, y, z) facing the heading, unblocked, with the
    // ground there gathered.
    static void Place(CharacterGameObject* pCharacter, float x, float z, float heading, float y = 0)
    {
        Orientation o;
        o.x = x;
        o.y = y;
        o.z = z;
        o.SetYRot(heading);
        pCharacter->SetOrientation(o);
        pCharacter->SetBlocked(false);
        pCharacter->RefreshHeightServer();
    }

    // A stupid's first turn: how far, in degrees (0 for none), and where
    // it stood.
    struct Turn
    {
        float degrees = 0;
        Orientation at;
    };
    // Frames until each stupid has turned, at most the limit.
    std::vector<Turn> FirstTurns(const std::vector<Stupid*>& stupids, int limit)
    {
        std::vector<float> before;
        for (Stupid* pStupid : stupids)
        {
            before.push_back(pStupid->GetOrientation()->yRot);
        }
        std::vector<Turn> turns(stupids.size());
        for (int frame = 0; frame < limit; ++frame)
        {
            Frame();
            bool all = true;
            for (size_t i = 0; i < stupids.size(); ++i)
            {
                const Orientation* o = stupids[i]->GetOrientation();
                if (turns[i].degrees == 0)
                {
                    turns[i].degrees = AngleCompare::DegDiff(before[i], o->yRot);
                    turns[i].at = *o;
                }
                all = all && turns[i].degrees != 0;
            }
            if (all)
            {
                break;
            }
        }
        return turns;
    }

    // The player walks forward (w held) for the frames, then stops: the
    // highest it stood meanwhile.
    float Walk(int frames)
    {
        float highest = m_pPlayer->GetHeight();
        m_pEngine->OnKey('w', true);
        for (int frame = 0; frame < frames; ++frame)
        {
            Frame();
            highest = std::max(highest, m_pPlayer->GetHeight());
        }
        m_pEngine->OnKey('w', false);
        Frames(15);
        return highest;
    }
};

} // namespace

// "the first stupid to come out turns left, the second right, and so on in
// turn", whatever blocks it, and a bean swaps the two: played in level 3,
// which has three stupids.  Each case puts one stupid (the others out of
// play) on a lane between the spots of the level grid, walking at what
// blocks it, with the player out of the way unless the player is what
// blocks it.
TEST_F(ReadmePlay, ABlockedStupidTurnsTheWayTheReadmeSays)
{
    const std::vector<std::string> words =
        ReadmeWords("The game", "the first stupid to come out turns (left|right), the second (left|right)");
    ASSERT_EQ(words.size(), 2u) << "README.md no longer says which way the stupids turn";
    ASSERT_NO_FATAL_FAILURE(Enter(2));
    const float left = LeftSign();
    const std::vector<Stupid*> stupids = StupidsAsTheyComeOut();
    ASSERT_EQ(stupids.size(), 3u);
    for (Stupid* pStupid : stupids)
    {
        pStupid->SetState(OUT_OF_PLAY);
    }
    // The turn the README gives the stupid that came out n-th, from 0.
    auto readmeTurn = [&](int n) { return 90 * (words[n % 2] == "left" ? left : -left); };

    struct Walker
    {
        int stupid; // in the order they came out
        float x, z, heading;
        float stopZ; // where what blocks it stops it
    };
    struct Case
    {
        const char* blockedBy;
        std::vector<Walker> walkers;
        bool playerInTheWay;
    };
    const std::vector<Case> cases = {
        {"the meadow's edge", {{0, 2.5f, 16, 0, 20}}, false},
        {"a crate", {{1, 5, -2.5f, 0, -1.5f}}, false},
        {"you", {{2, 2.5f, 4, 0, 7}}, true},
        {"another stupid", {{0, -2.5f, -9, 0, -6.5f}, {1, -2.5f, -3, 180, -5.5f}}, false},
    };
    // The second round after the player has walked into the bean at
    // (5, 1, 5), on its own spot of the grid, from the lane beside it.
    for (int round = 0; round < 2; ++round)
    {
        if (round == 1)
        {
            std::vector<Bean*> beans;
            for (Bean* pBean : ObjectsOf<Bean>(m_pRunning->GetLevel()))
            {
                const Orientation* o = pBean->GetOrientation();
                if (o->x == 5 && o->y == 1 && o->z == 5)
                {
                    beans.push_back(pBean);
                }
            }
            ASSERT_EQ(beans.size(), 1u);
            Place(m_pPlayer, 2.5f, 5, 90);
            Walk(20);
            ASSERT_NE(beans[0]->GetState(), UNKNOWN) << "the bean was not touched";
        }
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(c.blockedBy) + (round == 1 ? ", after a bean" : ""));
            Place(m_pPlayer, c.playerInTheWay ? 2.5f : 12.5f, c.playerInTheWay ? 8.0f : 7.5f, 180);
            std::vector<Stupid*> walking;
            for (const Walker& w : c.walkers)
            {
                walking.push_back(stupids[w.stupid]);
                walking.back()->SetState(UNKNOWN);
                Place(walking.back(), w.x, w.z, w.heading);
            }
            const std::vector<Turn> turns = FirstTurns(walking, 60);
            for (size_t i = 0; i < c.walkers.size(); ++i)
            {
                const Walker& w = c.walkers[i];
                const float readme = readmeTurn(w.stupid);
                EXPECT_EQ(turns[i].degrees, round == 0 ? readme : -readme) << "stupid " << w.stupid;
                EXPECT_NEAR(turns[i].at.z, w.stopZ, 0.6f) << "stupid " << w.stupid;
                walking[i]->SetState(OUT_OF_PLAY);
            }
        }
    }
}

// "A shed is closed at the back and on both sides": in level 1, whose first
// shed stands on the ground, its one stupid walks at each side of that
// shed from a lane of the level grid and gets home only through the open
// side, the one its heading faces.  At a closed side it turns away and
// walks on, still out.
TEST_F(ReadmePlay, AStupidGetsHomeOnlyThroughTheShedsOpenSide)
{
    ASSERT_NO_FATAL_FAILURE(Enter(0));
    const std::vector<Stupid*> stupids = StupidsAsTheyComeOut();
    ASSERT_EQ(stupids.size(), 1u);
    Stupid* pStupid = stupids[0];
    Shed* pShed = 0;
    for (Shed* p : ObjectsOf<Shed>(m_pRunning->GetLevel()))
    {
        if (p->GetOrientation()->y == 0)
        {
            pShed = p;
        }
    }
    ASSERT_NE(pShed, nullptr);
    const Orientation shed = *pShed->GetOrientation();
    Place(m_pPlayer, 12.5f, 12.5f, 0);

    // Sides by their angle from the shed's heading; the open one last, as
    // its stupid home completes the level.  The walk starts 3.5 out from
    // the shed's middle (4.5 at the open side), clear of the next spots.
    for (float side : {180.0f, 90.0f, 270.0f, 0.0f})
    {
        SCOPED_TRACE(side);
        const bool open = side == 0;
        const float out = open ? 4.5f : 3.5f;
        const float rad = DegToRad(shed.yRot + side);
        Place(pStupid, shed.x + out * std::sin(rad), shed.z + out * std::cos(rad), shed.yRot + side + 180);
        const std::vector<Turn> turns = FirstTurns({pStupid}, 30);
        if (open)
        {
            EXPECT_EQ(pStupid->GetState(), OUT_OF_PLAY) << "not home";
            Frames(2);
            EXPECT_EQ(m_pEngine->GetCurrentState(), m_pEngine->GetEngineState(EngineStateLevelCompleted::Name));
        }
        else
        {
            EXPECT_NE(turns[0].degrees, 0) << "not stopped by the wall";
            Frames(30);
            // Home, it would complete the level, and the next level's
            // objects replace this one's when the replay ends.
            ASSERT_EQ(pStupid->GetState(), UNKNOWN) << "home through a wall";
        }
    }
}

// "a ramp is climbed up its slope, from its low end only", "its low end on
// your left as you stand at the start" and "the ramp just ahead of you in
// level 1 shows you its side": every ramp of the first three levels is
// lower on the side the README names, and the player walks up the ramp
// ahead of level 1's start only from that end: from the start, from its
// other side and from its high end the walk stays on the ground.  A
// stupid will not walk down it ("a ramp's slope going down" is a drop):
// facing down the slope it turns where it stands.
TEST_F(ReadmePlay, ARampIsClimbedFromItsLowEndOnly)
{
    const std::vector<std::string> words =
        ReadmeWords("The game", "its low end on your (left|right) as you stand at the start");
    ASSERT_EQ(words.size(), 1u) << "README.md no longer says where a ramp's low end is";
    ASSERT_NO_FATAL_FAILURE(Enter(0));
    // Unit steps from the start: ahead, and to the side the README names.
    const Orientation start = m_pRunning->GetLevel()->GetStartOrientation();
    const float sideSign = words[0] == "left" ? LeftSign() : -LeftSign();
    auto along = [](float heading, float* pX, float* pZ) {
        *pX = std::sin(DegToRad(heading));
        *pZ = std::cos(DegToRad(heading));
    };
    float aheadX, aheadZ, lowX, lowZ;
    along(start.yRot, &aheadX, &aheadZ);
    along(start.yRot + 90 * sideSign, &lowX, &lowZ);

    int ramps = 0;
    for (int level = 0; level < 3; ++level)
    {
        ASSERT_NO_FATAL_FAILURE(Enter(level));
        for (TakeableCrate* pCrate : ObjectsOf<TakeableCrate>(m_pRunning->GetLevel()))
        {
            const Orientation* o = pCrate->GetOrientation();
            float low = 0, high = 0;
            ASSERT_TRUE(pCrate->GetCollisionVol()->GetHeight(o->x + 0.9f * lowX, o->z + 0.9f * lowZ, &low));
            ASSERT_TRUE(pCrate->GetCollisionVol()->GetHeight(o->x - 0.9f * lowX, o->z - 0.9f * lowZ, &high));
            if (low != high)
            {
                EXPECT_LT(low, 0.2f) << "level " << level << " at " << o->x << " " << o->z;
                EXPECT_GT(high, 1.8f) << "level " << level << " at " << o->x << " " << o->z;
                ramps++;
            }
        }
    }
    EXPECT_EQ(ramps, 18);

    ASSERT_NO_FATAL_FAILURE(Enter(0));
    const float rampX = start.x + 5 * aheadX, rampZ = start.z + 5 * aheadZ;
    int rampsAhead = 0;
    for (TakeableCrate* pCrate : ObjectsOf<TakeableCrate>(m_pRunning->GetLevel()))
    {
        float top = 0;
        rampsAhead += pCrate->GetOrientation()->x == rampX && pCrate->GetOrientation()->z == rampZ &&
                      pCrate->GetCollisionVol()->GetHeight(rampX, rampZ, &top) && top > 0.9f && top < 1.1f;
    }
    ASSERT_EQ(rampsAhead, 1) << "no ramp five units ahead of the start";
    struct Approach
    {
        const char* from;
        float x, z, heading; // where the walk starts, and its heading
        bool climbs;
    };
    const Approach approaches[] = {
        {"the start", start.x, start.z, start.yRot, false},
        {"beyond it", rampX + 3 * aheadX, rampZ + 3 * aheadZ, start.yRot + 180, false},
        {"its high end", rampX - 3 * lowX, rampZ - 3 * lowZ, start.yRot + 90 * sideSign, false},
        {"its low end", rampX + 3 * lowX, rampZ + 3 * lowZ, start.yRot - 90 * sideSign, true},
    };
    for (const Approach& a : approaches)
    {
        SCOPED_TRACE(a.from);
        Place(m_pPlayer, a.x, a.z, a.heading);
        const float highest = Walk(36);
        if (a.climbs)
        {
            EXPECT_GT(highest, 1.8f);
        }
        else
        {
            EXPECT_LT(highest, 0.1f);
        }
    }

    const std::vector<Stupid*> stupids = StupidsAsTheyComeOut();
    ASSERT_EQ(stupids.size(), 1u);
    Stupid* pStupid = stupids[0];
    Place(m_pPlayer, 12.5f, 12.5f, 0);
    // Near the top, facing down.
    Place(pStupid, rampX - 0.7f * lowX, rampZ - 0.7f * lowZ, start.yRot + 90 * sideSign, 1.7f);
    EXPECT_NE(FirstTurns({pStupid}, 1)[0].degrees, 0);
    EXPECT_GT(pStupid->GetHeight(), 1.5f);
}

// "The follow camera does not come round while you turn on the spot; as you
// walk it swings round after you, after a sharp turn only part of the way,
// and Q swings it straight behind you": in level 1, a quarter turn to the
// left on the spot, a walk, then Q.
TEST_F(ReadmePlay, TheFollowCameraComesRoundAsYouWalkNotAsYouTurn)
{
    ASSERT_NO_FATAL_FAILURE(Enter(0));
    ThirdPersonCamera2* pCamera = dynamic_cast<ThirdPersonCamera2*>(m_pRunning->GetCamera().GetPtr());
    ASSERT_NE(pCamera, nullptr) << "the follow camera";
    for (int frame = 0; frame < 60 && pCamera->IsPullingBack(); ++frame)
    {
        Frame();
    }
    ASSERT_FALSE(pCamera->IsPullingBack());
    // How far, in degrees, the camera's view of the player is off the
    // player's heading: 0 straight behind.
    auto offBehind = [&]() {
        const Orientation* pEye = pCamera->GetOrientation();
        const Orientation* pPlayer = m_pPlayer->GetOrientation();
        const float view = RadToDeg(std::atan2(pPlayer->x - pEye->x, pPlayer->z - pEye->z));
        return std::fabs(AngleCompare::DegDiff(view, pPlayer->yRot));
    };
    EXPECT_LT(offBehind(), 1);

    const Orientation before = *pCamera->GetOrientation();
    HoldKey('a', 14);
    Frames(15);
    EXPECT_EQ(pCamera->GetOrientation()->x, before.x);
    EXPECT_EQ(pCamera->GetOrientation()->z, before.z);
    const float turned = offBehind();
    EXPECT_GT(turned, 80);

    Walk(60);
    EXPECT_LT(offBehind(), turned - 30) << "the camera did not swing round";
    EXPECT_GT(offBehind(), 20) << "the camera came all the way round";

    HoldKey('q', 1);
    Frames(10);
    EXPECT_LT(offBehind(), 1);
}
