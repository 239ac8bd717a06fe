/*
 * Tests the free string helpers and the byte-order functions. These cover path and extension
 * splitting with a chosen set of separators, trimming and case folding. They also cover search and
 * replace, and text-to-number conversions that saturate instead of overflowing.
 */
#include "foundation/Endian.h"
#include "foundation/StringUtils.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using namespace Trevalder;

TEST(StringUtils, PathsAndExtensions)
{
    EXPECT_EQ("boom.wav", StripPath("Sounds\\boom.wav", "\\"));
    EXPECT_EQ("boom.wav", StripPath("a/Sounds\\boom.wav", "\\/"));
    // With the default separators, a trailing '/' leaves an empty name.
    EXPECT_EQ("", StripPath("dir/"));
    EXPECT_EQ("file", StripPath("file"));

    EXPECT_EQ("/a/b", GetFilePath("/a/b/c.txt"));
    // With no separator the whole name comes back; a separator at the start leaves an empty path.
    EXPECT_EQ("c.txt", GetFilePath("c.txt"));
    EXPECT_EQ("", GetFilePath("/c.txt"));
    EXPECT_EQ("a\\b", GetFilePath("a\\b/c", "/\\"));

    EXPECT_EQ("comp", GetFileExt("scene.comp"));
    EXPECT_EQ("c", GetFileExt("a.b.c"));
    EXPECT_EQ("", GetFileExt("noext"));
    // The last '.' counts even when it lies in a directory name.
    EXPECT_EQ("old/file", GetFileExt("dir.old/file"));
    EXPECT_EQ("a.b", GetFileNoExt("a.b.c"));
    EXPECT_EQ("noext", GetFileNoExt("noext"));
}

TEST(StringUtils, TrimTouchesOnlySpaces)
{
    struct Case
    {
        const char* in;
        const char* out;
    } cases[] = {
        {"  a b  ", "a b"}, {"", ""}, {"    ", ""}, {"\tx  ", "\tx"}, {" x\t", "x\t"},
    };
    for (const Case& c : cases)
    {
        std::string text = c.in;
        // Only ' ' counts as space, so tabs stay at either end.
        Trim(&text);
        EXPECT_EQ(c.out, text) << "input '" << c.in << "'";
    }
}

TEST(StringUtils, ToLowerChangesOnlyCapitals)
{
    EXPECT_EQ("data.glue", ToLower("Data.GLUE"));
    // Bytes above 127 are negative chars: they must pass through unchanged
    // (and without undefined behaviour in tolower).
    std::string high = "\xC3\x89t\xE9";
    EXPECT_EQ(high, ToLower(high));
    EXPECT_EQ("[@]", ToLower("[@]"));
}

TEST(StringUtils, ContainsRemoveAndToString)
{
    EXPECT_TRUE(StringContains("abc", ""));
    EXPECT_TRUE(StringContains("abc", "bc"));
    EXPECT_FALSE(StringContains("abc", "cb"));
    EXPECT_EQ("ac", Remove("abcb", 'b'));
    EXPECT_EQ("-3", ToString(-3));
    EXPECT_EQ("1.500000", ToString(1.5f));
    // The largest float is printed in full, with the six decimals of fixed notation rather than in
    // exponent form.
    EXPECT_EQ(std::string("340282346638528859811704183484516925440.000000"), ToString(3.40282347e38f));
}

TEST(StringUtils, ReplaceReachesAFixedPoint)
{
    // "aab" becomes "ab" on the first pass and "b" on the second, so replacing repeats until
    // nothing changes.
    EXPECT_EQ("b", Replace("aab", "ab", "b"));
    EXPECT_EQ("x-y-z", Replace("x y z", " ", "-"));
    EXPECT_EQ("same", Replace("same", "q", "r"));
    // An empty search text changes nothing (and must not loop).
    EXPECT_EQ("text", Replace("text", "", "x"));
    // A replacement containing the search text would never settle: each
    // occurrence is replaced once instead.
    EXPECT_EQ("abab", Replace("aa", "a", "ab"));
}

TEST(StringUtils, NumberConversionsReadTheLeadingNumber)
{
    EXPECT_EQ(7, StringToInt("7 // seven"));
    EXPECT_EQ(0, StringToInt("seven"));
    EXPECT_EQ(-12, StringToInt("  -12x"));
    // Out-of-range input clamps to the nearest int limit.
    EXPECT_EQ(INT_MAX, StringToInt("99999999999999999999"));
    EXPECT_EQ(INT_MIN, StringToInt("-99999999999999999999"));
    EXPECT_FLOAT_EQ(350.0f, StringToFloat("3.5e2"));
    EXPECT_FLOAT_EQ(0.0f, StringToFloat("none"));
    // A float that is too large becomes infinity rather than clamping.
    EXPECT_TRUE(std::isinf(StringToFloat("1e300")));
}

TEST(StringUtils, TruncateToIntSaturatesWhereNoIntHoldsTheValue)
{
    EXPECT_EQ(41, TruncateToInt(41.9f));
    EXPECT_EQ(-41, TruncateToInt(-41.9f));
    EXPECT_EQ(2147483520, TruncateToInt(2147483520.0f)); // the largest float below 2^31
    // 2147483648 is 2^31, one past INT_MAX, so it clamps. -2^31 is exactly INT_MIN, and NaN gives
    // 0.
    EXPECT_EQ(INT_MAX, TruncateToInt(2147483648.0f));
    EXPECT_EQ(INT_MIN, TruncateToInt(-2147483648.0f));
    EXPECT_EQ(INT_MIN, TruncateToInt(-1e20f));
    EXPECT_EQ(INT_MAX, TruncateToInt(HUGE_VALF));
    EXPECT_EQ(0, TruncateToInt(std::nanf("")));
}

TEST(Endian, LittleEndianBytesGiveTheSameNumberOnAnyHost)
{
    const unsigned char four[4] = {1, 0, 0, 0};
    const unsigned char two[2] = {2, 1};
    EXPECT_EQ(1u, LittleEndianUInt(four));
    // The little-endian bytes {2, 1} give 2 + 1 * 256 = 258.
    EXPECT_EQ(258u, LittleEndianUShort(two));
    // Each conversion is its own inverse.
    EXPECT_EQ(0x12345678u, Endian(Endian(0x12345678u)));
    EXPECT_EQ(0x1234u, Endian(Endian(static_cast<unsigned short>(0x1234))));
    EXPECT_EQ(2.5f, Endian(Endian(2.5f)));
}
