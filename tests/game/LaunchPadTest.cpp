/*
 * Tests the launch pad: loading its record, throwing the player or an Npc up once, staying out of
 * play for its restore time, and the message for each short record. The fixture holds pad 40 in
 * the engine.
 */
#include "game/LaunchPad.h"

#include "support/ContentFixture.h"
#include "support/RecordFile.h"
#include "support/ReportCapture.h"
#include "world/Npc.h"
#include "world/Player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

class LaunchPadTest : public ContentFixture
{
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        m_pPad = new LaunchPad;
        m_pPad->SetId(40);
        m_pEngine->HoldGameObject(0, 0, m_pPad);
    }
    SharedPtr<LaunchPad> m_pPad;
};

} // namespace

// A pad of velocity -8 resting 4 seconds: it throws a character up once,
// then ignores every touch until it is back.
TEST_F(LaunchPadTest, APadLaunchesOncePerRestoreTime)
{
    // The record's last three values are a radius of 1.5, an up velocity of -8 and a restore time
    // of 4 seconds.
    ASSERT_TRUE(LoadRecord(m_pPad.GetPtr(), "0\n0\n0\n1.5\n-8\n4\n"));
    EXPECT_STREQ("launchpad", m_pPad->GetTypeName());
    EXPECT_EQ(1.5f, m_pPad->GetBoundingSphere()->GetRadius());
    Player* pPlayer = m_pEngine->GetPlayer();
    Npc npc;

    // A touch with no player does nothing.
    m_pPad->HandlePlayerCollision(0);
    EXPECT_EQ(UNKNOWN, m_pPad->GetState());
    m_pPad->HandlePlayerCollision(pPlayer);
    EXPECT_TRUE(pPlayer->IsFalling());
    EXPECT_EQ(-8.0f, pPlayer->GetDownwardVel());
    EXPECT_EQ(OUT_OF_PLAY, m_pPad->GetState());

    // Out of play, the pad ignores touches: the Npc is still not falling at 3.9 s. By 4.01 s the
    // pad is back.
    m_pPad->HandleObjectCollision(&npc);
    At(3.9);
    m_pPad->HandleObjectCollision(&npc);
    EXPECT_FALSE(npc.IsFalling());
    At(4.01);
    EXPECT_EQ(UNKNOWN, m_pPad->GetState());
    // Neither a non-character nor null sets it off.
    m_pPad->HandleObjectCollision(m_pPad.GetPtr()); // not a character
    m_pPad->HandleObjectCollision(0);
    EXPECT_EQ(UNKNOWN, m_pPad->GetState());
    m_pPad->HandleObjectCollision(&npc);
    EXPECT_TRUE(npc.IsFalling());
    EXPECT_EQ(-8.0f, npc.GetDownwardVel());
    EXPECT_EQ(OUT_OF_PLAY, m_pPad->GetState());
}

TEST_F(LaunchPadTest, EachBadRecordReportsItsMessage)
{
    const struct
    {
        const char* record;
        const char* message;
    } cases[] = {
        {"0\n0\n0\n", "Failed to load bounding sphere radius"},
        {"0\n0\n0\n1\n", "Expected launchpad up vel."},
        {"0\n0\n0\n1\n10\n", "Expected restore time."},
    };
    for (const auto& c : cases)
    {
        LaunchPad pad;
        // Each short record must produce exactly its one failure message.
        EXPECT_EQ(FailureReport([&] { return LoadRecord(&pad, c.record); }, 1), std::vector<std::string>{c.message});
    }
}
