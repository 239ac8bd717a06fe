/*
 * Checks the global Mersenne Twister functions against the published reference outputs for seed
 * 5489 and for an array key. It also checks that reseeding repeats the sequence and that each real
 * and integer conversion is built from the next 32-bit outputs. The generator state is global and
 * shared by every test, so each test seeds before it draws.
 */
#include "foundation/MT19937.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace Trevalder;

namespace
{
// Draws n outputs and returns only the last, so Draw(10000) right after seeding gives the 10000th
// output.
unsigned long Draw(int n)
{
    unsigned long last = 0;
    for (int i = 0; i < n; ++i)
    {
        last = genrand_int32();
    }
    return last;
}
} // namespace

TEST(MT19937, MatchesTheReferenceOutputsForSeed5489)
{
    init_genrand(5489);
    EXPECT_EQ(3499211612ul, genrand_int32());
    EXPECT_EQ(581869302ul, genrand_int32());
    init_genrand(5489);
    EXPECT_EQ(4123659995ul, Draw(10000));
}

// A generator never seeded seeds itself with 5489.  Checked in a fresh
// process, so no other test's seeding can leak in.
TEST(MT19937, UnseededGeneratorStartsAsSeed5489)
{
    // The threadsafe style re-runs the test binary for the child, so its generator has never been
    // seeded.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            bool ok = genrand_int32() == 3499211612ul && Draw(9999) == 4123659995ul;
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(MT19937, MatchesTheReferenceOutputsForAnArrayKey)
{
    const unsigned long key[] = {0x123, 0x234, 0x345, 0x456};
    init_by_array(key, 4);
    EXPECT_EQ(1067595299ul, genrand_int32());
    EXPECT_EQ(955945823ul, genrand_int32());
}

TEST(MT19937, SameSeedSameSequence)
{
    std::vector<unsigned long> first;
    init_genrand(8000);
    for (int i = 0; i < 700; ++i) // past one regeneration of the state
    {
        first.push_back(genrand_int32());
    }
    // Another seed and a few draws in between must not affect the sequence once 8000 is seeded
    // again.
    init_genrand(7000);
    Draw(3);
    init_genrand(8000);
    for (int i = 0; i < 700; ++i)
    {
        EXPECT_EQ(first[i], genrand_int32()) << i;
    }
}

// Each conversion takes the next 32-bit output(s) in its published way.
TEST(MT19937, ConversionsScaleTheNextOutput)
{
    init_genrand(42);
    unsigned long a = genrand_int32();
    unsigned long b = genrand_int32();

    init_genrand(42);
    // The 31-bit output is the 32-bit one shifted right by one.
    EXPECT_EQ(static_cast<long>(a >> 1), genrand_int31());
    init_genrand(42);
    // Dividing by 2^32 - 1 allows 1.0; dividing by 2^32 does not.
    EXPECT_EQ(a / 4294967295.0, genrand_real1());
    init_genrand(42);
    double real2 = genrand_real2();
    EXPECT_EQ(a / 4294967296.0, real2);
    EXPECT_LT(real2, 1.0);
    init_genrand(42);
    // Adding 0.5 keeps the result off both 0 and 1.
    EXPECT_EQ((a + 0.5) / 4294967296.0, genrand_real3());
    init_genrand(42);
    // res53 uses two outputs: the top 27 bits of a times 2^26 plus the top 26 bits of b, over
    // 2^53.
    EXPECT_EQ(((a >> 5) * 67108864.0 + (b >> 6)) / 9007199254740992.0, genrand_res53());

    init_genrand(1000);
    for (int i = 0; i < 2000; ++i)
    {
        double r = genrand_real2();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}
