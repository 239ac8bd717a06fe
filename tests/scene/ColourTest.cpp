#include "scene/Colour.h"

#include <gtest/gtest.h>

#include <map>

using namespace Trevalder;

TEST(Colour, EqualWithinToleranceOrderedExactly)
{
    Colour red(1, 0, 0, 1);
    Colour almost(1, 0.00001f, 0, 1);
    EXPECT_TRUE(red == almost);
    EXPECT_TRUE(red < almost);
    EXPECT_FALSE(almost < red);
    EXPECT_FALSE(red < red);
    EXPECT_FALSE(red == Colour(1, 0.0001f, 0, 1));
    // The first differing component decides.
    EXPECT_TRUE(Colour(0, 1, 1, 1) < Colour(0.5f, 0, 0, 0));
    EXPECT_TRUE(Colour(1, 1, 1, 0) < Colour(1, 1, 1, 0.5f));

    // Exact order: both keep their own place in a map.
    std::map<Colour, int> picks;
    picks[red] = 1;
    picks[almost] = 2;
    EXPECT_EQ(picks.size(), 2u);
}
