/*
 * Tests the Fmod* file callbacks, which serve sound files out of the open glue archive through
 * integer handles. Each test packs an archive holding a 120-byte item and opens it through
 * FileImplGlue, then drives the callbacks: opening by bare name whatever the folders and case,
 * reads and seeks bounded by the item, and handles that fail once closed or unknown.
 */
#include "engine/SoundFileCallbacks.h"

#include "foundation/FileImplGlue.h"
#include "foundation/GlueFileMem.h"
#include "support/FileRoot.h"

#include <gtest/gtest.h>

#include <string>

namespace Trevalder
{

namespace
{

class SoundFileCallbacksTest : public FileRootTest
{
protected:
    void SetUp() override
    {
        FileRootTest::SetUp();
        for (int i = 0; i < 120; ++i)
        {
            // Byte i holds the value i, so any bytes read show the offset they came from.
            m_item.push_back(static_cast<char>(i));
        }
        PackArchive({{"pad.bin", "0123456789"}, {"item.wav", m_item}});
        ASSERT_TRUE(FileImplGlue::OpenGlueFile("data.glue", new GlueFileMem));
    }

    std::string m_item; // 120 bytes, each its own offset
};

} // namespace

TEST_F(SoundFileCallbacksTest, OpensItemsByTheirBareNamesWithHandlesNeverReused)
{
    unsigned first = FmodOpen("./Data//item.wav");
    ASSERT_NE(0u, first);
    EXPECT_EQ(first + 1, FmodOpen("C:\\Game\\Data\\Item.WAV"));
    EXPECT_EQ(0u, FmodOpen("./Data/missing.wav"));
    // Every open attempt takes a number: first, first + 1 for the second open, first + 2 for the
    // miss, so pad.bin gets first + 3.
    EXPECT_EQ(first + 3, FmodOpen("sounds/pad.bin")) << "a failed open uses a number up";
    EXPECT_EQ(0u, FmodOpen(nullptr));

    FileImplGlue::CloseGlueFile();
    EXPECT_EQ(0u, FmodOpen("item.wav")) << "nothing opens without an archive";
}

TEST_F(SoundFileCallbacksTest, ReadsStopAtTheEndOfTheItemAndLeaveTheArchiveAlone)
{
    unsigned handle = FmodOpen("item.wav");
    ASSERT_NE(0u, handle);
    unsigned archivePosition = FileImplGlue::GetGlueFile()->GetPos();

    char buffer[100];
    ASSERT_EQ(0, FmodSeek(handle, 90, 0));
    // Only 120 - 90 = 30 bytes remain, so the read is cut short and leaves the position at the
    // end.
    EXPECT_EQ(30, FmodRead(buffer, 100, handle));
    EXPECT_EQ(m_item.substr(90), std::string(buffer, 30));
    EXPECT_EQ(120, FmodTell(handle));
    EXPECT_EQ(0, FmodRead(buffer, 100, handle));

    ASSERT_EQ(0, FmodSeek(handle, 0, 0));
    EXPECT_EQ(10, FmodRead(buffer, 10, handle));
    EXPECT_EQ(m_item.substr(0, 10), std::string(buffer, 10)) << "the item's bytes, not the archive's";
    EXPECT_EQ(archivePosition, FileImplGlue::GetGlueFile()->GetPos());
}

TEST_F(SoundFileCallbacksTest, ReadsOfNoSizeCopyNothing)
{
    unsigned handle = FmodOpen("item.wav");
    char buffer[16];
    std::string untouched(sizeof buffer, '\x5a');
    std::copy(untouched.begin(), untouched.end(), buffer);
    // Negative sizes (the smallest int included), a zero size and a null buffer all return 0,
    // write nothing and leave the position at 0.
    EXPECT_EQ(0, FmodRead(buffer, -1, handle));
    EXPECT_EQ(0, FmodRead(buffer, -2147483647 - 1, handle));
    EXPECT_EQ(0, FmodRead(buffer, 0, handle));
    EXPECT_EQ(0, FmodRead(nullptr, 10, handle));
    EXPECT_EQ(untouched, std::string(buffer, sizeof buffer));
    EXPECT_EQ(0, FmodTell(handle));
}

TEST_F(SoundFileCallbacksTest, SeeksLandInsideTheItemOrFailAndChangeNothing)
{
    unsigned handle = FmodOpen("item.wav");
    struct Case
    {
        int offset;
        signed char mode;
        int result;
        int position;
    };
    // Modes 0, 1 and 2 count from the start, the current position and the end. A result of 0 is
    // success and 1 is failure. The cases run in order on one handle: -10 from the end lands at
    // 110, and 5 from the end would be 125, so it fails and leaves 110. Any target outside 0..120,
    // an unknown mode or an overflowing offset fails without moving.
    const Case cases[] = {
        {-10, 2, 0, 110}, {5, 2, 1, 110},  {10, 1, 0, 120},  {1, 1, 1, 120},    {-121, 2, 1, 120},
        {-120, 2, 0, 0},  {-1, 1, 1, 0},   {-1, 0, 1, 0},    {121, 0, 1, 0},    {120, 0, 0, 120},
        {0, 3, 1, 120},   {7, -1, 1, 120}, {2147483647, 1, 1, 120},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.result, FmodSeek(handle, c.offset, c.mode)) << "mode " << int(c.mode) << " offset " << c.offset;
        EXPECT_EQ(c.position, FmodTell(handle)) << "mode " << int(c.mode) << " offset " << c.offset;
    }
}

TEST_F(SoundFileCallbacksTest, UnknownAndClosedHandlesReadNothingAndFailEverySeek)
{
    unsigned handle = FmodOpen("item.wav");
    FmodClose(handle);
    FmodClose(handle);
    char buffer[8];
    for (unsigned unknown : {handle, 0u, 4242u})
    {
        EXPECT_EQ(0, FmodRead(buffer, 8, unknown));
        EXPECT_EQ(1, FmodSeek(unknown, 0, 0));
        EXPECT_EQ(-1, FmodTell(unknown)) << "no record is made for an unknown handle";
    }
}

} // namespace Trevalder
