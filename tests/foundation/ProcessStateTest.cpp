/*
 * Tests ProcessState, which keeps registered functions and values to restore. ResetAll runs the
 * registered resets and then the start-up functions. It also puts registered statics back, makes
 * ReadOnce values read again and destroys Singleton instances. Registrations last for the whole
 * process, so each later ResetAll in this file also runs ResetCounter and SetUpCounter.
 */
#include "foundation/ProcessState.h"
#include "foundation/ReadOnce.h"
#include "foundation/SharedPtr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

// What the pieces below did, in order.
std::vector<std::string>& Calls()
{
    // A function-local static, so the log exists before any registered function writes to it.
    static std::vector<std::string> s_calls;
    return s_calls;
}

int s_counter = 7;
std::string s_name = "start";

void ResetCounter()
{
    Calls().push_back("reset");
    s_counter = 0;
}

void SetUpCounter()
{
    Calls().push_back("set up");
    s_counter += 40;
}

int s_reads = 0;
int ReadValue()
{
    return ++s_reads;
}

struct Counted
{
    Counted() { ++s_made; }
    ~Counted() { ++s_ended; }
    int value = 0;
    static int s_made;
    static int s_ended;
};
int Counted::s_made = 0;
int Counted::s_ended = 0;

TEST(ProcessState, ResetsRunInOrderThenSetUpsAndEachRegistersOnce)
{
    // Registered again, each stays one entry.
    ProcessState::Register(&ResetCounter);
    ProcessState::Register(&ResetCounter);
    s_counter = 7;
    ProcessState::RunAtStartUp(&SetUpCounter);
    EXPECT_EQ(47, s_counter) << "a set-up runs when it registers";
    ProcessState::RunAtStartUp(&SetUpCounter);
    // Cleared after registering, so only what ResetAll itself runs is checked.
    Calls().clear();

    s_counter = 5;
    ProcessState::ResetAll();
    EXPECT_EQ(40, s_counter) << "back to 0, then set up";
    EXPECT_EQ((std::vector<std::string>{"reset", "set up"}), Calls());
}

TEST(ProcessState, StartValuesComeBack)
{
    static int s_local = 3;
    // Kept in a static so the values register once even if the test body runs again. The value
    // kept for each is what the variable holds when it registers: 3 and "start".
    static const bool s_registered = RegisterStartValue(&s_local) && RegisterStartValue(&s_name);
    ASSERT_TRUE(s_registered);
    s_local = 9;
    s_name = "changed";
    ProcessState::ResetAll();
    EXPECT_EQ(3, s_local);
    EXPECT_EQ("start", s_name);
}

// A hook that a set-up filled before its own file registered it still
// returns to the value given, not to what it held then.
TEST(ProcessState, AResetValueIsTheOneGivenWhateverTheStaticHeld)
{
    static int s_hook = 5;
    static const bool s_registered = RegisterResetValue(&s_hook, 0);
    ASSERT_TRUE(s_registered);
    ProcessState::ResetAll();
    EXPECT_EQ(0, s_hook);
}

TEST(ProcessState, AValueReadOnceIsReadAgainAfterAReset)
{
    static ReadOnce<int> s_value(&ReadValue);
    // s_reads is zeroed before ResetAll, so the first read after it must give 1.
    s_reads = 0;
    ProcessState::ResetAll();
    EXPECT_EQ(1, s_value.Get());
    EXPECT_EQ(1, s_value.Get()) << "kept";
    ProcessState::ResetAll();
    EXPECT_EQ(2, s_value.Get());
}

TEST(ProcessState, ASingletonGoesAndIsMadeAnewOnItsNextUse)
{
    Singleton<Counted>::Instance()->value = 12;
    const int made = Counted::s_made;
    const int ended = Counted::s_ended;
    // ResetAll destroys the instance holding 12 but does not make a new one.
    ProcessState::ResetAll();
    EXPECT_EQ(ended + 1, Counted::s_ended);
    EXPECT_EQ(made, Counted::s_made) << "not made until it is used";
    EXPECT_EQ(0, Singleton<Counted>::Instance()->value);
    EXPECT_EQ(made + 1, Counted::s_made);
}

} // namespace
