/*
 * Tests Tokeniser::Tokenise, which moves the first word of a line into the token and leaves the
 * trimmed rest in the line.
 */
#include "foundation/Tokeniser.h"

#include <gtest/gtest.h>

using namespace Trevalder;

TEST(Tokeniser, SplitsAtTheFirstSpaceOrColon)
{
    struct Case
    {
        const char* line;
        const char* token;
        const char* rest;
    } cases[] = {
        {"a: b", "a:", "b"},
        {"a:b", "a:", "b"},
        {"a : b", "a", ": b"},
        {"key  some value ", "key", "some value"},
        {"  player_fwd_vel_run 6.5", "player_fwd_vel_run", "6.5"},
        {":", ":", ""},
        {"word", "word", ""},
        {"\tx y", "\tx", "y"},
    };
    // Leading spaces are skipped and the token ends at the first space, or just after a colon. In
    // "a : b", the colon follows a space, so it stays in the rest. A leading tab is not skipped
    // and stays in the token.
    Tokeniser tokeniser;
    for (const Case& c : cases)
    {
        std::string line = c.line;
        std::string token;
        ASSERT_TRUE(tokeniser.Tokenise(&line, &token)) << c.line;
        EXPECT_EQ(c.token, token) << c.line;
        EXPECT_EQ(c.rest, line) << c.line;
    }
}

TEST(Tokeniser, BlankLinesAndNullPointersGiveFalse)
{
    Tokeniser tokeniser;
    std::string line = "   ";
    std::string token = "unchanged";
    EXPECT_FALSE(tokeniser.Tokenise(&line, &token));
    EXPECT_EQ("unchanged", token);
    EXPECT_FALSE(tokeniser.Tokenise(0, &token));
    line = "a b";
    EXPECT_FALSE(tokeniser.Tokenise(&line, 0));
}
