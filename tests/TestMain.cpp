// The tests' entry point: plain GoogleTest, with reports kept off the screen
// unless a test asks to see them.
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
