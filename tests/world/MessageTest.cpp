/*
 * Covers the state name table, how messages print, serial numbering, cloning, and a recipient
 * taking a message code as its state. It also covers loading and saving message records through
 * File under a temporary file root. The list loader fills in the sender from the owner id it is
 * given, and a bad record reports the field that was missing.
 */
#include "world/Message.h"
#include "world/MessageList.h"
#include "world/MessageRecipient.h"
#include "world/State.h"

#include "engine/RecipientIds.h"
#include "foundation/File.h"
#include "support/FileRoot.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace Trevalder;

namespace
{
TEST(MessageTest, StateNamesCoverAllThirtySevenStates)
{
    // The table is indexed by state value, with index 0 for the initial state.
    EXPECT_STREQ(StateStrings[0], "unknown/initial");
    EXPECT_STREQ(StateStrings[OUT_OF_PLAY], "out of play");
    EXPECT_STREQ(StateStrings[TAKEN], "taken");
    EXPECT_STREQ(StateStrings[DEAD], "dead");
    EXPECT_STREQ(StateStrings[FADING], "fading");
    EXPECT_STREQ(StateStrings[RUN_HOME], "run home");
    EXPECT_STREQ(StateStrings[19], "frozen");
    EXPECT_STREQ(StateStrings[26], "rise from dead");
    EXPECT_STREQ(StateStrings[AI_RUN_TO], "ai run to");
    // AI_RUN_TO is the last state, so NUM_STATES is one past it: 37 names.
    EXPECT_EQ(AI_RUN_TO + 1, NUM_STATES);
    EXPECT_EQ(NUM_STATES, 37);
}

TEST(MessageTest, PrintShowsSerialNameSenderRecipientAndCode)
{
    Message m;
    std::ostringstream os;
    os << m;
    // A default message prints its serial, then "NULL MESSAGE" and zero ids and code.
    EXPECT_EQ(os.str(), std::to_string(m.GetSerial()) + " NULL MESSAGE from: 0 to: 0 code: 0");

    // The arguments are name, delay 0, sender 3, recipient 0, code 10001 and the extra argument
    // 2.5, which prints after "Arg:".
    PlayerMessage pm("jump", 0, 3, 0, 10001, 2.5f);
    std::ostringstream pos;
    pos << pm;
    EXPECT_EQ(pos.str(), std::to_string(pm.GetSerial()) + " jump from: 3 to: 0 code: 10001 Arg: 2.5");
    Message later;
    EXPECT_EQ(later.GetSerial(), pm.GetSerial() + 2); // a player message takes two numbers
}

TEST(MessageTest, CloneCopiesTheFieldsButNotTheDueTime)
{
    PlayerMessage pm("run", 1.5f, 4, 6, 10002, 3.0f);
    pm.SetRealTime(10);
    // The clone is a plain Message, as checked below. It keeps name, delay, sender, recipient and
    // code, but its real time comes back as 0 rather than 10.
    SharedPtr<Message> pClone = pm.Clone();
    EXPECT_EQ(pClone->GetName(), "run");
    EXPECT_EQ(pClone->GetDelay(), 1.5f);
    EXPECT_EQ(pClone->GetSenderId(), 4);
    EXPECT_EQ(pClone->GetRecipientId(), 6);
    EXPECT_EQ(pClone->GetCode(), 10002);
    EXPECT_EQ(pClone->GetRealTime(), 0.0f);
    EXPECT_EQ(dynamic_cast<PlayerMessage*>(pClone.GetPtr()), nullptr);
    // NoDelay holds only for a zero delay; even 0.0001 counts as delayed.
    EXPECT_TRUE(Message("now", 0, 0, 0, 0).NoDelay());
    EXPECT_FALSE(Message("soon", 0.0001f, 0, 0, 0).NoDelay());
}

TEST(MessageTest, RecipientTakesTheCodeAsItsState)
{
    // A fresh recipient has id 0 and state UNKNOWN.
    MessageRecipient r;
    EXPECT_EQ(r.GetId(), 0);
    EXPECT_EQ(r.GetState(), UNKNOWN);
    r.ReceiveMessage(Message("m", 0, 0, 0, TAKEN));
    EXPECT_EQ(r.GetState(), TAKEN);
    EXPECT_FALSE(r.HasLocation());
    // Loading from a null file fails rather than leaving the recipient half loaded.
    EXPECT_FALSE(r.Load(nullptr));
}

// Codes need not name a state: the characters' private codes lie above
// 10000, and a data file may hold any number.  The recipient keeps each as
// it came.
TEST(MessageTest, RecipientKeepsACodeOutsideTheNamedStates)
{
    // These are one private code, one just past the last state, one unnamed number and one
    // negative number; each comes back unchanged through the cast.
    for (int code : {10001, NUM_STATES, 64, -5})
    {
        MessageRecipient r;
        r.ReceiveMessage(Message("m", 0, 0, 0, code));
        EXPECT_EQ(static_cast<int>(r.GetState()), code);
    }
}

class MessageListTest : public FileRootTest
{
};

TEST_F(MessageListTest, ListLoadsRecordsWithTheOwnerAsSender)
{
    // Each record line is a name, delay, recipient and code; the comment line before the first
    // record is skipped. The file holds no sender field.
    m_dir.Write("msgs.txt", "2\n// first\nopen door\n0.5\n7\n4\nbang.wav\n0\n-999\n0\n");
    File f(false, true);
    ASSERT_TRUE(f.OpenRead("msgs.txt"));
    MessageList list;
    // The owner id 12 is taken as the sender of every loaded record.
    ASSERT_TRUE(list.Load(&f, 12));
    ASSERT_EQ(list.Size(), 2);
    EXPECT_EQ(list.Get(0)->GetName(), "open door");
    EXPECT_FLOAT_EQ(list.Get(0)->GetDelay(), 0.5f);
    EXPECT_EQ(list.Get(0)->GetRecipientId(), 7);
    EXPECT_EQ(list.Get(0)->GetCode(), 4);
    EXPECT_EQ(list.Get(0)->GetSenderId(), 12);
    // The second record's recipient value is expected to come back as RecipientId::SOUND.
    EXPECT_EQ(list.Get(1)->GetRecipientId(), RecipientId::SOUND);
    EXPECT_EQ(list.Get(1)->GetSenderId(), 12);
}

TEST_F(MessageListTest, MissingFieldsReportTheirOwnLine)
{
    struct Case
    {
        const char* text;
        const char* message;
    };
    // Each text stops just before one field, and the expected report names that field.
    const Case cases[] = {
        {"", "Expected number of messages."},
        {"1\n", "Expected message name."},
        {"1\nname\n", "Expected message time interval."},
        {"1\nname\n0.5\n", "Expected message recipient ID."},
        {"1\nname\n0.5\n3\n", "Expected message code."},
    };
    for (const Case& c : cases)
    {
        m_dir.Write("bad.txt", c.text);
        File f(false, true);
        ASSERT_TRUE(f.OpenRead("bad.txt"));
        MessageList list;
        ReportCapture reports;
        EXPECT_FALSE(list.Load(&f, 1)) << c.text;
        EXPECT_TRUE(reports.Has(c.message)) << c.text;
        // "Failed to load message." appears only once a record has begun. The empty text fails at
        // the count instead, before any record.
        EXPECT_EQ(reports.Has("Failed to load message."), std::string(c.text) != "") << c.text;
    }
}

TEST_F(MessageListTest, SavedRecordReadsBackTheSame)
{
    Message m("hello there", 2.5f, 0, 33, 7);
    {
        File out(false, true);
        ASSERT_TRUE(out.OpenWrite("m.txt", 0, false));
        ASSERT_TRUE(m.Save(&out));
        ASSERT_TRUE(out.Commit());
    }
    // Save writes a comment line labelling the name ahead of the name itself, and it is matched
    // letter for letter.
    EXPECT_NE(m_dir.Read("m.txt").find("// Messsage name\nhello there\n"), std::string::npos);
    File in(false, true);
    ASSERT_TRUE(in.OpenRead("m.txt"));
    Message back;
    ASSERT_TRUE(back.Load(&in));
    EXPECT_EQ(back.GetName(), "hello there");
    EXPECT_FLOAT_EQ(back.GetDelay(), 2.5f);
    EXPECT_EQ(back.GetRecipientId(), 33);
    EXPECT_EQ(back.GetCode(), 7);
}

} // namespace
