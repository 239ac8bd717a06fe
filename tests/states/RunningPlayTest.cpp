// Level 1 of our data played from the keyboard, frame by frame as the shell
// runs it: w walks, e takes and drops a crate, space pauses.
#include "game/TakeableCrate.h"
#include "states/EnginePaused.h"
#include "support/GlContext.h"
#include "support/PlayedLevel.h"
#include "support/SavedPicture.h"
#include "world/Level.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Trevalder;

namespace
{

class RunningPlay : public PlayedLevelTest
{
protected:
    // The first resting crate of the player's room.
    TakeableCrate* FirstCrate()
    {
        Level* pLevel = m_pRunning->GetLevel();
        for (const auto& entry : m_pEngine->GetGameObjects(pLevel->GetId(), pLevel->GetRoomId()))
        {
            TakeableCrate* pCrate = dynamic_cast<TakeableCrate*>(entry.second.GetPtr());
            if (pCrate && pCrate->GetState() == UNKNOWN)
            {
                return pCrate;
            }
        }
        return 0;
    }

    // Whether a pixel of the rectangle (y counted from the top) passes.
    template <class Test> static bool AnyPixel(int x0, int y0, int x1, int y1, Test test)
    {
        for (int y = y0; y <= y1; ++y)
        {
            for (int x = x0; x <= x1; ++x)
            {
                if (test(GlContext::ReadPixel(x, GlContext::HEIGHT - 1 - y)))
                {
                    return true;
                }
            }
        }
        return false;
    }

    // The level as it opens: the player in the middle before the crates,
    // a shed at the right, grass below, the timer bar at the top and the
    // key help at the top right.
    static void ExpectDrawn()
    {
        auto grass = [](GlContext::Rgb c) { return c.g > c.r + 30 && c.g > c.b + 50; };
        auto red = [](GlContext::Rgb c) { return c.r > 140 && c.r > 2 * c.g && c.r > 2 * c.b; };
        auto bar = [](GlContext::Rgb c) { return c.r > 200 && c.g > 140 && c.b < 140; };
        auto white = [](GlContext::Rgb c) { return c.r > 220 && c.g > 220 && c.b > 220; };
        EXPECT_TRUE(AnyPixel(300, 400, 300, 400, grass));
        EXPECT_TRUE(AnyPixel(300, 32, 300, 32, bar));
        EXPECT_TRUE(AnyPixel(305, 165, 335, 185, red)); // the player's cap
        EXPECT_TRUE(AnyPixel(610, 130, 630, 170, red)); // the near shed
        EXPECT_TRUE(AnyPixel(585, 25, 600, 40, white)); // the "w" key
    }

    // Frames until the player stands on the ground.
    void Settle()
    {
        for (int frame = 0; frame < 150 && m_pPlayer->IsFalling(); ++frame)
        {
            Frame();
        }
        ASSERT_FALSE(m_pPlayer->IsFalling());
    }
};

bool OnGrid(float value)
{
    return value == std::round(value);
}

TEST_F(RunningPlay, LevelOneIsPlayedFromTheKeyboard)
{
    ASSERT_EQ(m_pRunning->GetLevel()->GetId(), 0);
    EXPECT_EQ(m_pRunning->GetLevelTimer()->GetPowerTime(), 180.0f);
    // The player starts a little above the ground.
    Settle();
    // The level as it opens, with the first stupid out of its shed: the
    // picture is for the eye.
    Frames(85);
    SaveWindowPicture("level1");
    ExpectDrawn();

    // w walks forward.
    const Orientation start = *m_pPlayer->GetOrientation();
    float aheadX, aheadZ;
    m_pPlayer->GetForwardVector(&aheadX, &aheadZ);
    HoldKey('w', 20); // 2/3 s at the walk speed, 4
    const Orientation walked = *m_pPlayer->GetOrientation();
    EXPECT_NEAR((walked.x - start.x) * aheadX + (walked.z - start.z) * aheadZ, 2.6f, 0.3f);
    Frames(10);

    // Beside a crate, facing it, e takes it.
    TakeableCrate* pCrate = FirstCrate();
    ASSERT_NE(pCrate, nullptr);
    const BoundingBox box = pCrate->GetCollisionVol()->GetBoundingBox();
    Orientation beside;
    beside.x = (box.xmin + box.xmax) / 2;
    beside.y = box.ymin;
    beside.z = box.zmin - 0.6f;
    m_pPlayer->SetOrientation(beside);
    Settle();
    HoldKey('e', 1);
    EXPECT_TRUE(m_pPlayer->IsCarryingPiece());
    EXPECT_EQ(pCrate->GetState(), TAKEN);

    // Backing away, e drops it on the unit grid.
    HoldKey('s', 30);
    Frames(10);
    HoldKey('e', 1);
    EXPECT_FALSE(m_pPlayer->IsCarryingPiece());
    EXPECT_EQ(pCrate->GetState(), UNKNOWN);
    const Orientation* pDropped = pCrate->GetOrientation();
    EXPECT_LT(pDropped->z, box.zmin - 1);
    EXPECT_TRUE(OnGrid(pDropped->x) && OnGrid(pDropped->y) && OnGrid(pDropped->z))
        << pDropped->x << " " << pDropped->y << " " << pDropped->z;
    EXPECT_EQ(std::fmod(pDropped->yRot, 90.0f), 0.0f);

    Frames(5);
    EXPECT_EQ(m_pEngine->GetCurrentState().GetPtr(), m_pRunning);

    // Space pauses.
    HoldKey(' ', 1);
    EXPECT_EQ(m_pEngine->GetCurrentState(), m_pEngine->GetEngineState(EnginePaused::Name));
}

} // namespace
