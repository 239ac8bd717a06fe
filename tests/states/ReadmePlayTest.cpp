// What README.md tells a player about play, checked by playing the
// generated levels of our data: how many stupids a level brings, which way
// a blocked stupid turns, the shed's open side, the ramp's low end, the
// follow camera, the pick-ups, the cameras that come with the controls,
// where the pause menus open and the bearings the direction keys keep
// (what a restart and a game over do with the crates is played from the
// title, in PlayThroughTest.cpp).  Where the README names a
// direction, a number, a key or an item, the test reads the word from the
// README, so that the two cannot drift apart.
#include "engine/FirstPersonCamera.h"
#include "engine/GameState.h"
#include "engine/ThirdPersonCamera2.h"
#include "engine/ThirdPersonCameraFixed.h"
#include "foundation/Angle.h"
#include "game/Bean.h"
#include "game/Bonus.h"
#include "game/PowerGuage.h"
#include "game/Shed.h"
#include "game/Stupid.h"
#include "game/TakeableCrate.h"
#include "scene/TextLeaf.h"
#include "states/ControlStyleDirectionalKeys.h"
#include "states/EngineDeadState.h"
#include "states/EnginePaused.h"
#include "states/EngineStateLevelCompleted.h"
#include "support/LevelObjects.h"
#include "support/PlayedLevel.h"
#include "support/ReadmeText.h"
#include "world/Level.h"
#include "world/LevelServeOnFly.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <utility>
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

    // A key pressed and let go at once.
    void Type(char key)
    {
        m_pEngine->OnKey(key, true);
        m_pEngine->OnKey(key, false);
    }

    // The pause screen while it is current, else null.
    EnginePaused* Paused() const { return dynamic_cast<EnginePaused*>(m_pEngine->GetCurrentState().GetPtr()); }
    // The words of an item of the menu on the pause screen.
    static std::string ItemText(Menu* pMenu, int item)
    {
        const TextLeaf* pText = dynamic_cast<const TextLeaf*>(pMenu->GetItem(item).GetPtr());
        return pText ? pText->GetText() : "";
    }
    // The words of the item selected on the pause screen.
    std::string SelectedItem() const
    {
        Menu* pMenu = Paused()->GetMenu().GetPtr();
        return ItemText(pMenu, pMenu->Choose());
    }
    // As a player chooses an item on the pause screen: S or W pressed until
    // it is selected, then E.
    void Choose(const std::string& item)
    {
        ASSERT_NE(Paused(), nullptr) << "no pause screen to choose " << item << " on";
        Menu* pMenu = Paused()->GetMenu().GetPtr();
        int wanted = 0;
        while (wanted < pMenu->Size() && ItemText(pMenu, wanted) != item)
        {
            ++wanted;
        }
        ASSERT_LT(wanted, pMenu->Size()) << "no item " << item;
        for (int moves = wanted - pMenu->Choose(); moves != 0; moves += moves > 0 ? -1 : 1)
        {
            Type(moves > 0 ? 's' : 'w');
        }
        ASSERT_EQ(SelectedItem(), item);
        Type('e');
    }
    // Space in play, then the items in turn.
    void ChooseAfterPausing(const std::vector<std::string>& items)
    {
        Type(' ');
        for (const std::string& item : items)
        {
            ASSERT_NO_FATAL_FAILURE(Choose(item));
        }
    }

    // The camera of play, by the name the README gives it.
    std::string CameraName() const
    {
        Camera* pCamera = m_pRunning->GetCamera().GetPtr();
        return dynamic_cast<ThirdPersonCameraFixed*>(pCamera) ? "fixed"
               : dynamic_cast<ThirdPersonCamera2*>(pCamera)   ? "follow"
               : dynamic_cast<FirstPersonCamera*>(pCamera)    ? "first person"
                                                              : "none";
    }
    bool DirectionKeys() const
    {
        return dynamic_cast<ControlStyleDirectionalKeys*>(m_pRunning->GetControlStyle()) != nullptr;
    }
    // The player's position on the ground.
    std::pair<float, float> Ground() const
    {
        return {m_pPlayer->GetOrientation()->x, m_pPlayer->GetOrientation()->z};
    }
};

// The pick-ups of a kind ("bonus" for the melons, "bean") in the level.
std::vector<Bonus*> PickUps(Level* pLevel, const std::string& kind)
{
    std::vector<Bonus*> kinds;
    for (Bonus* pBonus : ObjectsOf<Bonus>(pLevel))
    {
        if (pBonus->GetTypeName() == kind)
        {
            kinds.push_back(pBonus);
        }
    }
    return kinds;
}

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

// "the level's others follow, two seconds apart: level 1 has one stupid,
// each level after it one more, up to ten (from level 10 on)": the stupids
// that come out in levels 1 and 2 as they are played, two seconds apart,
// and the stupids of the levels where the count stops growing and after.
TEST_F(ReadmePlay, EachLevelBringsTheStupidsTheReadmeSays)
{
    const std::vector<std::string> words =
        ReadmeWords("The game", "follow, (\\w+) seconds apart: level 1 has (\\w+) stupid, each level after it (\\w+) "
                                "more, up to (\\w+) \\(from level (\\d+) on\\)");
    ASSERT_EQ(words.size(), 5u) << "README.md no longer says how many stupids a level brings";
    const std::map<std::string, int> numbers = {{"one", 1}, {"two", 2}, {"ten", 10}};
    for (size_t i = 0; i < 4; ++i)
    {
        ASSERT_EQ(numbers.count(words[i]), 1u) << words[i];
    }
    const int apart = numbers.at(words[0]);
    const int most = numbers.at(words[3]);
    const int fullFrom = std::stoi(words[4]);
    // The README's count for a level, numbered from 1 as the game shows it.
    auto readmeCount = [&](int level) {
        return std::min(numbers.at(words[1]) + numbers.at(words[2]) * (level - 1), most);
    };
    EXPECT_EQ(readmeCount(fullFrom), most);
    EXPECT_LT(readmeCount(fullFrom - 1), most);

    for (int level : {1, 2})
    {
        SCOPED_TRACE(level);
        ASSERT_NO_FATAL_FAILURE(Enter(level - 1));
        std::vector<int> cameOut; // the frame each stupid came out on
        std::vector<Stupid*> asleep = ObjectsOf<Stupid>(m_pRunning->GetLevel());
        for (int frame = 0; frame < 400 && !asleep.empty(); ++frame)
        {
            Frame();
            const auto out = std::partition(asleep.begin(), asleep.end(),
                                            [](Stupid* pStupid) { return pStupid->GetState() != UNKNOWN; });
            cameOut.insert(cameOut.end(), static_cast<size_t>(asleep.end() - out), frame);
            asleep.erase(out, asleep.end());
        }
        EXPECT_TRUE(asleep.empty());
        EXPECT_EQ(static_cast<int>(cameOut.size()), readmeCount(level));
        for (size_t i = 1; i < cameOut.size(); ++i)
        {
            EXPECT_NEAR((cameOut[i] - cameOut[i - 1]) * FRAME_STEP, apart, 1.5 * FRAME_STEP);
        }
    }
    for (int level : {fullFrom, fullFrom + 1})
    {
        SCOPED_TRACE(level);
        ASSERT_NO_FATAL_FAILURE(Enter(level - 1));
        EXPECT_EQ(static_cast<int>(ObjectsOf<Stupid>(m_pRunning->GetLevel()).size()), readmeCount(level));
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

// "Melons and beans float over the meadow, six of each, and you pick one up
// by walking into it: it bursts, and comes back at the same spot 20
// seconds later.  A melon adds 30 seconds to the timer, up to the level's
// full time; a bean adds no time ...  Two of each float low enough to walk
// into; two hang 3 units up, where you reach one standing on a crate
// beneath it (a crate is 2 high), and two 5 units up.  Only you pick them
// up: the stupids walk through them."  Played in level 1.
TEST_F(ReadmePlay, ThePickUpsDoWhatTheReadmeSays)
{
    const std::vector<std::string> count =
        ReadmeWords("The game", "Melons and beans float over the meadow, (\\w+) of each");
    const std::vector<std::string> back = ReadmeWords("The game", "comes back at the same spot (\\d+) seconds later");
    const std::vector<std::string> melon = ReadmeWords("The game", "A melon adds (\\d+) seconds to the timer");
    const std::vector<std::string> heights =
        ReadmeWords("The game", "(\\w+) of each float low enough to walk into; (\\w+) hang (\\d+) units up, where you "
                                "reach one standing on a crate beneath it \\(a crate is (\\d+) high\\), and (\\w+) "
                                "(\\d+) units up");
    ASSERT_EQ(count.size() + back.size() + melon.size() + heights.size(), 9u) << "README.md no longer says this";
    const std::map<std::string, int> numbers = {{"two", 2}, {"Two", 2}, {"four", 4}, {"six", 6}};
    for (const std::string& word : {count[0], heights[0], heights[1], heights[4]})
    {
        ASSERT_EQ(numbers.count(word), 1u) << word;
    }
    ASSERT_NO_FATAL_FAILURE(Enter(0));
    Level* pLevel = m_pRunning->GetLevel();

    // How many at which heights.
    Bonus* pLowMelon = 0;
    Bonus* pOtherLowMelon = 0;
    Bonus* pLowBean = 0;
    std::vector<Bonus*> high; // 3 units up
    for (const char* kind : {"bonus", "bean"})
    {
        SCOPED_TRACE(kind);
        std::map<float, int> atHeight;
        for (Bonus* pBonus : PickUps(pLevel, kind))
        {
            const float y = pBonus->GetOrientation()->y;
            atHeight[y]++;
            if (y == 1)
            {
                Bonus** ppLow = std::string(kind) == "bean" ? &pLowBean : !pLowMelon ? &pLowMelon : &pOtherLowMelon;
                *ppLow = pBonus;
            }
            if (y == std::stof(heights[2]))
            {
                high.push_back(pBonus);
            }
        }
        EXPECT_EQ(PickUps(pLevel, kind).size(), static_cast<size_t>(numbers.at(count[0])));
        EXPECT_EQ(atHeight, (std::map<float, int>{{1.0f, numbers.at(heights[0])},
                                                  {std::stof(heights[2]), numbers.at(heights[1])},
                                                  {std::stof(heights[5]), numbers.at(heights[4])}}));
    }
    ASSERT_TRUE(pLowMelon && pOtherLowMelon && pLowBean);

    // A low melon, walked into from three units away: the timer gains its
    // seconds, less the frames of the walk.
    PowerGuage* pTimer = m_pRunning->GetLevelTimer();
    pTimer->IncreaseTime(-100);
    float before = pTimer->GetRemainingTime();
    const Orientation melonAt = *pLowMelon->GetOrientation();
    Place(m_pPlayer, melonAt.x - 3, melonAt.z, 90);
    Walk(20);
    EXPECT_EQ(pLowMelon->GetState(), BONUS_EXPLODE);
    const float gained = pTimer->GetRemainingTime() - before;
    EXPECT_GT(gained, std::stof(melon[0]) - 2);
    EXPECT_LE(gained, std::stof(melon[0]));

    // A stupid walks through the other low melon, and leaves it.
    const std::vector<Stupid*> stupids = StupidsAsTheyComeOut();
    ASSERT_EQ(stupids.size(), 1u);
    const Orientation otherAt = *pOtherLowMelon->GetOrientation();
    Place(m_pPlayer, 12.5f, 12.5f, 0);
    Place(stupids[0], otherAt.x - 2.5f, otherAt.z, 90);
    for (int frame = 0; frame < 60 && stupids[0]->GetOrientation()->x < otherAt.x + 1; ++frame)
    {
        Frame();
    }
    EXPECT_GT(stupids[0]->GetOrientation()->x, otherAt.x + 1);
    EXPECT_EQ(stupids[0]->GetOrientation()->yRot, 90.0f) << "the stupid turned at the melon";
    EXPECT_EQ(pOtherLowMelon->GetState(), UNKNOWN);
    stupids[0]->SetState(OUT_OF_PLAY);

    // With the timer full, never past the full time.
    pTimer->SetPowerTime(pTimer->GetPowerTime());
    Place(m_pPlayer, otherAt.x - 3, otherAt.z, 90);
    Walk(20);
    EXPECT_NE(pOtherLowMelon->GetState(), UNKNOWN);
    EXPECT_LE(pTimer->GetRemainingTime(), pTimer->GetPowerTime());

    // A low bean: no time, and the stupids turn the other way.
    const float turn = stupids[0]->GetTurnDirection();
    before = pTimer->GetRemainingTime();
    const Orientation beanAt = *pLowBean->GetOrientation();
    Place(m_pPlayer, beanAt.x - 3, beanAt.z, 90);
    Walk(20);
    EXPECT_EQ(pLowBean->GetState(), BONUS_EXPLODE);
    EXPECT_LT(pTimer->GetRemainingTime(), before);
    EXPECT_EQ(stupids[0]->GetTurnDirection(), -turn);

    // One 3 units up: walked under from the ground, it stays; from a crate
    // put beneath it (a box, as high as the README says), it is taken.
    std::vector<TakeableCrate*> boxes;
    for (TakeableCrate* pCrate : ObjectsOf<TakeableCrate>(pLevel))
    {
        const Orientation* o = pCrate->GetOrientation();
        float left = 0, right = 0;
        pCrate->GetCollisionVol()->GetHeight(o->x + 0.9f, o->z, &left);
        pCrate->GetCollisionVol()->GetHeight(o->x - 0.9f, o->z, &right);
        if (left == right)
        {
            EXPECT_FLOAT_EQ(left, std::stof(heights[3]));
            boxes.push_back(pCrate);
        }
    }
    ASSERT_FALSE(boxes.empty());
    ASSERT_FALSE(high.empty());
    const Orientation highAt = *high[0]->GetOrientation();
    Place(m_pPlayer, highAt.x - 3, highAt.z, 90);
    Walk(20);
    EXPECT_EQ(high[0]->GetState(), UNKNOWN) << "taken from the ground";
    Orientation under = highAt;
    under.y = 0;
    boxes[0]->SetOrientation(under);
    Place(m_pPlayer, highAt.x + 0.5f, highAt.z, 90, std::stof(heights[3]));
    Frames(3);
    EXPECT_EQ(m_pPlayer->GetHeight(), std::stof(heights[3])) << "not standing on the crate";
    EXPECT_EQ(high[0]->GetState(), BONUS_EXPLODE) << "not taken from the crate";

    // Another one 3 units up, taken from the crate put beneath it, comes
    // back at its spot when the README says, counted from the touch.  The
    // world steps on undrawn meanwhile, the stupid out of play, as neither
    // the timer nor the stupids are at issue.
    ASSERT_GE(high.size(), 2u);
    const Orientation nextAt = *high[1]->GetOrientation();
    under = nextAt;
    under.y = 0;
    boxes[0]->SetOrientation(under);
    Place(m_pPlayer, nextAt.x + 0.5f, nextAt.z, 90, std::stof(heights[3]));
    for (int frame = 0; frame < 3 && high[1]->GetState() == UNKNOWN; ++frame)
    {
        Frame();
    }
    ASSERT_EQ(high[1]->GetState(), BONUS_EXPLODE);
    Place(m_pPlayer, 12.5f, 12.5f, 0);
    int frames = 0;
    for (; frames < 30 * 30 && high[1]->GetState() != UNKNOWN; ++frames)
    {
        StepFrame(FRAME_STEP);
        m_pEngine->Update();
    }
    EXPECT_NEAR(frames * FRAME_STEP, std::stof(back[0]), 2 * FRAME_STEP);
    EXPECT_EQ(*high[1]->GetOrientation(), nextAt);
}

// "Each choice here also chooses the camera: direction keys the fixed
// camera, every other choice the follow camera", "The camera chosen here
// replaces the one that came with the controls until you next choose
// controls: the direction keys go on walking the level's four ways ...  A
// game over brings back the follow camera, and keeps the controls": chosen
// in level 1 as a player chooses, with S, W and E on the pause screen.
TEST_F(ReadmePlay, ChoosingControlsChoosesTheCameraUntilACameraIsChosen)
{
    const std::vector<std::string> pairs = ReadmeWords(
        "The pause menu",
        "Each choice here also chooses the camera: \\*\\*([a-z ]+)\\*\\* the ([a-z ]+) camera, every other choice the "
        "([a-z ]+) camera");
    const std::vector<std::string> gameOver =
        ReadmeWords("The pause menu", "A game over brings back the ([a-z ]+) camera, and keeps the controls");
    ASSERT_EQ(pairs.size() + gameOver.size(), 4u) << "README.md no longer says which camera comes with which controls";
    ASSERT_NO_FATAL_FAILURE(Enter(0));

    // Every choice of controls that can be chosen; "choose keys" opens the
    // key set-up, whose "done" goes back to play.
    Type(' ');
    ASSERT_NO_FATAL_FAILURE(Choose("controls"));
    Menu* pControls = Paused()->GetMenu().GetPtr();
    std::vector<std::string> choices;
    for (int item = 1; item < pControls->Size(); ++item)
    {
        if (pControls->IsEnabled(item))
        {
            choices.push_back(ItemText(pControls, item));
        }
    }
    ASSERT_NO_FATAL_FAILURE(Choose("back"));
    ASSERT_NO_FATAL_FAILURE(Choose("resume"));
    ASSERT_EQ(m_pEngine->GetCurrentState().GetPtr(), m_pRunning);
    EXPECT_GE(choices.size(), 4u);
    for (const std::string& choice : choices)
    {
        SCOPED_TRACE(choice);
        ASSERT_NO_FATAL_FAILURE(ChooseAfterPausing({"controls", choice}));
        if (Paused())
        {
            ASSERT_NO_FATAL_FAILURE(Choose("done"));
        }
        ASSERT_EQ(m_pEngine->GetCurrentState().GetPtr(), m_pRunning);
        EXPECT_EQ(CameraName(), choice == pairs[0] ? pairs[1] : pairs[2]);
    }

    // A camera chosen afterwards replaces it; the direction keys stay and
    // walk the level's way up, whatever the camera.
    ASSERT_NO_FATAL_FAILURE(ChooseAfterPausing({"controls", pairs[0]}));
    for (const char* camera : {"first person", "follow"})
    {
        SCOPED_TRACE(camera);
        ASSERT_NO_FATAL_FAILURE(ChooseAfterPausing({"camera", camera}));
        EXPECT_EQ(CameraName(), camera);
        EXPECT_TRUE(DirectionKeys());
        Place(m_pPlayer, 0, 0, 135);
        HoldKey('w', 10);
        EXPECT_EQ(Ground().first, 0.0f);
        EXPECT_GT(Ground().second, 1.0f);
        Frames(10);
    }
    // Until controls are chosen again.
    ASSERT_NO_FATAL_FAILURE(ChooseAfterPausing({"controls", pairs[0]}));
    EXPECT_EQ(CameraName(), pairs[1]);

    // A game over brings back its camera, for the next game too, and keeps
    // the controls.
    ASSERT_NO_FATAL_FAILURE(ChooseAfterPausing({"camera", "first person"}));
    m_pRunning->GetLevelTimer()->SetPowerTime(0.05f);
    for (int frame = 0; frame < 10 && m_pEngine->GetCurrentState() != m_pEngine->GetEngineState(EngineDeadState::Name);
         ++frame)
    {
        Frame();
    }
    ASSERT_EQ(m_pEngine->GetCurrentState(), m_pEngine->GetEngineState(EngineDeadState::Name));
    EXPECT_EQ(CameraName(), gameOver[0]);
    EXPECT_TRUE(DirectionKeys());
    m_pRunning->OnNewGame();
    EXPECT_EQ(CameraName(), gameOver[0]);
    EXPECT_TRUE(DirectionKeys());
}

// "back, the first item of the controls and camera menus, goes back to
// this menu and changes nothing.  The controls and camera menus open on the
// item last chosen in them (back the first time): after choosing direction
// keys, the controls menu opens on direction keys.  This menu opens on
// resume at every pause, and on controls or camera when you come back from
// them; the restart question always opens on no, and choose keys on done."
TEST_F(ReadmePlay, TheMenusOpenWhereTheReadmeSays)
{
    const std::vector<std::string> first = ReadmeWords(
        "The pause menu",
        "\\*\\*([a-z ]+)\\*\\*, the first item of the controls and camera menus, goes back to this menu and changes "
        "nothing");
    const std::vector<std::string> kept = ReadmeWords(
        "The pause menu", "open on the item last chosen in them \\(\\*\\*([a-z ]+)\\*\\* the first time\\): after "
                          "choosing \\*\\*([a-z ]+)\\*\\*, the controls menu opens on \\*\\*([a-z ]+)\\*\\*");
    const std::vector<std::string> opens = ReadmeWords(
        "The pause menu",
        "This menu opens on \\*\\*([a-z ]+)\\*\\* at every pause, and on \\*\\*([a-z ]+)\\*\\* or \\*\\*([a-z "
        "]+)\\*\\* when you come back from them; the restart question always opens on \\*\\*([a-z ]+)\\*\\*, and "
        "\\*\\*([a-z ]+)\\*\\* on \\*\\*([a-z ]+)\\*\\*");
    ASSERT_EQ(first.size() + kept.size() + opens.size(), 10u) << "README.md no longer says where the menus open";
    ASSERT_NO_FATAL_FAILURE(Enter(0));
    const std::string controls = opens[1], camera = opens[2];

    Type(' ');
    EXPECT_EQ(SelectedItem(), opens[0]);
    for (const std::string& menu : {controls, camera})
    {
        SCOPED_TRACE(menu);
        ASSERT_NO_FATAL_FAILURE(Choose(menu));
        EXPECT_EQ(ItemText(Paused()->GetMenu().GetPtr(), 0), first[0]);
        EXPECT_EQ(SelectedItem(), kept[0]);
        ASSERT_NO_FATAL_FAILURE(Choose(first[0]));
        EXPECT_EQ(Paused()->GetMenuType(), EnginePaused::MENU_TOP);
        EXPECT_EQ(SelectedItem(), menu);
    }
    ASSERT_NO_FATAL_FAILURE(Choose("restart level"));
    EXPECT_EQ(SelectedItem(), opens[3]);
    ASSERT_NO_FATAL_FAILURE(Choose(opens[3]));
    ASSERT_NO_FATAL_FAILURE(Choose(controls));
    ASSERT_NO_FATAL_FAILURE(Choose(kept[1]));
    ASSERT_EQ(m_pEngine->GetCurrentState().GetPtr(), m_pRunning);

    ASSERT_NO_FATAL_FAILURE(ChooseAfterPausing({}));
    EXPECT_EQ(SelectedItem(), opens[0]);
    ASSERT_NO_FATAL_FAILURE(Choose(controls));
    EXPECT_EQ(SelectedItem(), kept[2]);
    ASSERT_NO_FATAL_FAILURE(Choose(opens[4]));
    EXPECT_EQ(SelectedItem(), opens[5]);
    ASSERT_NO_FATAL_FAILURE(Choose(opens[5]));
    ASSERT_EQ(m_pEngine->GetCurrentState().GetPtr(), m_pRunning);
    ASSERT_NO_FATAL_FAILURE(ChooseAfterPausing({controls}));
    EXPECT_EQ(SelectedItem(), opens[4]);
    ASSERT_NO_FATAL_FAILURE(Choose(opens[4]));
    EXPECT_EQ(SelectedItem(), opens[5]);
    ASSERT_NO_FATAL_FAILURE(Choose(opens[5]));

    ASSERT_NO_FATAL_FAILURE(ChooseAfterPausing({camera, "first person"}));
    ASSERT_NO_FATAL_FAILURE(ChooseAfterPausing({camera}));
    EXPECT_EQ(SelectedItem(), "first person");
}

// "Every level starts you at the same spot, facing the same way.  The
// direction keys keep the level's directions on the screen: their fixed
// camera always looks across the level the way you faced at the start, so
// W always walks up the screen, A to its left, S down and D to its right,
// and a ramp as the level placed it, its low end on the left, is climbed
// with D."  Up and right on the screen are those of the camera's view: up
// the view's direction on the ground, right that direction turned a
// quarter clockwise as seen from above.
TEST_F(ReadmePlay, TheDirectionKeysKeepTheLevelsDirectionsOnTheScreen)
{
    const std::vector<std::string> keys =
        ReadmeWords("Finding your way",
                    "so (\\w) always walks up the screen, (\\w) to its left, (\\w) down and (\\w) to its right");
    const std::vector<std::string> ramp = ReadmeWords(
        "Finding your way", "a ramp as the level placed it, its low end on the (left|right), is climbed with (\\w)");
    ASSERT_EQ(keys.size() + ramp.size(), 6u) << "README.md no longer says how to keep your bearings";
    auto key = [](const std::string& word) { return static_cast<char>(std::tolower(word[0])); };

    LevelServeOnFly* pLevels = Singleton<LevelServeOnFly>::Instance();
    const Orientation start = pLevels->GetLevel(0)->GetStartOrientation();
    for (int level = 1; level < 3; ++level)
    {
        EXPECT_EQ(pLevels->GetLevel(level)->GetStartOrientation(), start) << "level " << level + 1;
    }
    ASSERT_NO_FATAL_FAILURE(Enter(0));
    ASSERT_NO_FATAL_FAILURE(ChooseAfterPausing({"controls", "direction keys"}));
    ASSERT_TRUE(DirectionKeys());
    const float startX = std::sin(DegToRad(start.yRot)), startZ = std::cos(DegToRad(start.yRot));

    // The screen's up and right on the ground, from the camera's view of
    // the player.
    auto screen = [&](float* pUpX, float* pUpZ) {
        const Orientation* pEye = m_pRunning->GetCamera()->GetOrientation();
        float x = m_pPlayer->GetOrientation()->x - pEye->x, z = m_pPlayer->GetOrientation()->z - pEye->z;
        const float length = std::sqrt(x * x + z * z);
        *pUpX = x / length;
        *pUpZ = z / length;
    };
    struct Way
    {
        char key;
        float up, right; // on the screen
    };
    const Way ways[] = {{key(keys[0]), 1, 0}, {key(keys[1]), 0, -1}, {key(keys[2]), -1, 0}, {key(keys[3]), 0, 1}};
    Place(m_pPlayer, start.x, start.z, start.yRot);
    for (const Way& way : ways)
    {
        SCOPED_TRACE(way.key);
        const std::pair<float, float> from = Ground();
        HoldKey(way.key, 10);
        Frames(10);
        float upX = 0, upZ = 0;
        screen(&upX, &upZ);
        EXPECT_NEAR(upX * startX + upZ * startZ, 1, 1e-4f) << "the camera no longer looks the way of the start";
        // Right is up turned a quarter clockwise from above: (-upZ, upX)
        // with x to the left of +z.
        const float rightX = -upZ, rightZ = upX;
        const float dx = Ground().first - from.first, dz = Ground().second - from.second;
        const float walked = std::sqrt(dx * dx + dz * dz);
        ASSERT_GT(walked, 1.0f);
        EXPECT_NEAR((dx * upX + dz * upZ) / walked, way.up, 0.01f);
        EXPECT_NEAR((dx * rightX + dz * rightZ) / walked, way.right, 0.01f);
    }

    // The ramp just ahead of the start, from its low end.
    float upX = 0, upZ = 0;
    screen(&upX, &upZ);
    const float rampX = start.x + 5 * startX, rampZ = start.z + 5 * startZ;
    const float side = ramp[0] == "left" ? -1.0f : 1.0f; // along the screen's right
    const float lowX = -upZ * side, lowZ = upX * side;
    TakeableCrate* pRamp = 0;
    for (TakeableCrate* pCrate : ObjectsOf<TakeableCrate>(m_pRunning->GetLevel()))
    {
        pRamp = pCrate->GetOrientation()->x == rampX && pCrate->GetOrientation()->z == rampZ ? pCrate : pRamp;
    }
    ASSERT_NE(pRamp, nullptr);
    float low = 0, high = 0;
    ASSERT_TRUE(pRamp->GetCollisionVol()->GetHeight(rampX + 0.9f * lowX, rampZ + 0.9f * lowZ, &low));
    ASSERT_TRUE(pRamp->GetCollisionVol()->GetHeight(rampX - 0.9f * lowX, rampZ - 0.9f * lowZ, &high));
    EXPECT_LT(low, 0.2f);
    EXPECT_GT(high, 1.8f);
    Place(m_pPlayer, rampX + 3 * lowX, rampZ + 3 * lowZ, 0);
    float highest = 0;
    m_pEngine->OnKey(key(ramp[1]), true);
    for (int frame = 0; frame < 36; ++frame)
    {
        Frame();
        highest = std::max(highest, m_pPlayer->GetHeight());
    }
    m_pEngine->OnKey(key(ramp[1]), false);
    EXPECT_GT(highest, 1.8f);
}
