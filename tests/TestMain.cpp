// The tests' entry point: plain GoogleTest.  CTest runs each test in a
// process of its own (see README.md); a test that wants the reports made
// during it collects them with support/ReportCapture.h.
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
