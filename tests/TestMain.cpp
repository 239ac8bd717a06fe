// The tests' entry point: GoogleTest, with the process state
// (foundation/ProcessState.h) returned to its start after every test, so
// that each test finds the process as the program starts it, whatever ran
// before it in the same process.
#include "foundation/ProcessState.h"

#include <gtest/gtest.h>

namespace
{
class ProcessStateReset : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo&) override { Trevalder::ProcessState::ResetAll(); }
};
} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProcessStateReset);
    return RUN_ALL_TESTS();
}
