#include "world/MessageSerializer.h"
#include "world/ReceiveThread.h"
#include "world/SendThread.h"

#include "foundation/Socket.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <sys/socket.h>
#include <vector>

using namespace Trevalder;

namespace
{

// Two connected ends of a local stream; each side closes on its own.
struct SocketPair
{
    SocketPair()
    {
        int fds[2] = {-1, -1};
        EXPECT_EQ(0, socketpair(AF_UNIX, SOCK_STREAM, 0, fds));
        pNear = new Socket(fds[0]);
        pFar = new Socket(fds[1]);
    }
    ~SocketPair()
    {
        pNear->Close();
        pFar->Close();
    }
    // What the far end received so far, up to n bytes.
    std::string Received(int n)
    {
        std::string bytes(n, '\0');
        int got = pFar->ReadData(&bytes[0], n);
        bytes.resize(got < 0 ? 0 : got);
        return bytes;
    }
    SharedPtr<Socket> pNear;
    SharedPtr<Socket> pFar;
};

// A stream read from a script: each value is taken in turn, and a "FAIL"
// entry makes one read fail.  A socket, so a receive thread can read it.
class ScriptedSocket : public Socket
{
public:
    explicit ScriptedSocket(const std::vector<std::string>& script)
        : Socket(-1), m_script(script.begin(), script.end())
    {
    }
    // A whole message of that name in the script.
    static std::vector<std::string> WholeMessage(const std::string& name)
    {
        return {"0", name, "0.5", "1", "2", "3"};
    }
    bool GetInteger(int* p) override
    {
        std::string s;
        return Next(&s) && ((*p = std::stoi(s)), true);
    }
    bool GetFloat(float* p) override
    {
        std::string s;
        return Next(&s) && ((*p = std::stof(s)), true);
    }
    bool GetString(std::string* p) override { return Next(p); }
    size_t Left() const { return m_script.size(); }

private:
    bool Next(std::string* p)
    {
        if (m_script.empty())
        {
            return false;
        }
        std::string s = m_script.front();
        m_script.pop_front();
        if (s == "FAIL")
        {
            return false;
        }
        *p = s;
        return true;
    }
    std::deque<std::string> m_script;
};

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& part : parts)
    {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Remembers the names of the messages it was handed.
class NameLogThread : public ReceiveThread
{
public:
    void ProcessMessage(SharedPtr<Message> pMessage) override
    {
        names.push_back(pMessage->GetName());
    }
    std::vector<std::string> names;
};

} // namespace

TEST(MessageSerializerTest, OneMessageOnTheWire)
{
    SocketPair pair;
    MessageSerializer writer(pair.pNear);
    ASSERT_TRUE(writer.WriteMessage(new Message("hop", 1.5f, 7, -3, 4)));
    const char expected[] = "\x00\x00\x00\x00"          // lead
                            "\x00\x00\x00\x03" "hop"    // name
                            "\x3f\xc0\x00\x00"          // delay 1.5
                            "\x00\x00\x00\x07"          // sender
                            "\xff\xff\xff\xfd"          // recipient -3
                            "\x00\x00\x00\x04";         // code
    EXPECT_EQ(std::string(expected, sizeof(expected) - 1), pair.Received(sizeof(expected) - 1));
}

TEST(MessageSerializerTest, RoundTripKeepsTheFieldsButNotTheDueTimeOrSerial)
{
    SocketPair pair;
    MessageSerializer writer(pair.pNear);
    MessageSerializer reader(pair.pFar);
    SharedPtr<Message> pSent(new Message("wake", 2.25f, 12, 40, 6));
    pSent->SetRealTime(10.0f);
    ASSERT_TRUE(writer.WriteMessage(pSent));

    SharedPtr<Message> pRead = reader.ReadMessage();
    ASSERT_TRUE(pRead);
    EXPECT_EQ(pRead->GetName(), "wake");
    EXPECT_EQ(pRead->GetDelay(), 2.25f);
    EXPECT_EQ(pRead->GetSenderId(), 12);
    EXPECT_EQ(pRead->GetRecipientId(), 40);
    EXPECT_EQ(pRead->GetCode(), 6);
    EXPECT_EQ(pRead->GetRealTime(), 0.0f);
    EXPECT_NE(pRead->GetSerial(), pSent->GetSerial());
    EXPECT_FALSE(reader.IsOutOfStep());
}

// A message cut short after its lead is never handed out with defaults in
// the fields that did not come: the reader is out of step.
TEST(MessageSerializerTest, AMessageBrokenOffAfterItsLeadIsNotReturned)
{
    const std::vector<std::vector<std::string>> scripts = {
        {"0"},
        {"0", "name"},
        {"0", "name", "1.0", "1", "2"},
    };
    for (const auto& script : scripts)
    {
        SharedPtr<ScriptedSocket> pStream(new ScriptedSocket(script));
        MessageSerializer reader(pStream);
        EXPECT_FALSE(reader.ReadMessage()) << script.size();
        EXPECT_TRUE(reader.IsOutOfStep()) << script.size();
    }
    // A missing lead is a failed read, not a broken message.
    SharedPtr<ScriptedSocket> pEmpty(new ScriptedSocket({}));
    MessageSerializer reader(pEmpty);
    EXPECT_FALSE(reader.ReadMessage());
    EXPECT_FALSE(reader.IsOutOfStep());
}

// The reading end refuses an empty name and one over the socket's bound; a
// writer that sent one would put the stream out of step, so nothing goes.
TEST(MessageSerializerTest, ANameTheReaderWouldRefuseIsNotWritten)
{
    SocketPair pair;
    MessageSerializer writer(pair.pNear);
    EXPECT_FALSE(writer.WriteMessage(new Message("", 0, 1, 2, 3)));
    EXPECT_FALSE(writer.WriteMessage(
        new Message(std::string(Socket::MAX_STRING_LENGTH + 1, 'x'), 0, 1, 2, 3)));
    std::string longest(Socket::MAX_STRING_LENGTH, 'y');
    ASSERT_TRUE(writer.WriteMessage(new Message(longest, 0, 1, 2, 3)));
    pair.pNear->Close();

    MessageSerializer reader(pair.pFar);
    SharedPtr<Message> pRead = reader.ReadMessage();
    ASSERT_TRUE(pRead); // the first thing on the wire is the longest name
    EXPECT_EQ(pRead->GetName(), longest);
    EXPECT_FALSE(reader.ReadMessage());
    EXPECT_FALSE(reader.IsOutOfStep());
}

TEST(ReceiveThreadTest, WorkEndsAtTheSixthFailedReadOfItsLife)
{
    const std::vector<std::string> F = {"FAIL"};
    struct Case
    {
        const char* what;
        std::vector<std::string> script;
        std::vector<std::string> handled;
    };
    const std::vector<Case> cases = {
        {"in a row", Join({F, F, F, F, F, F, ScriptedSocket::WholeMessage("late")}), {}},
        {"spread", Join({F, ScriptedSocket::WholeMessage("a"), F, F, ScriptedSocket::WholeMessage("b"), F, F, F,
                         ScriptedSocket::WholeMessage("late")}),
         {"a", "b"}},
    };
    for (const Case& c : cases)
    {
        SharedPtr<ScriptedSocket> pStream(new ScriptedSocket(c.script));
        SharedPtr<NameLogThread> pThread(new NameLogThread);
        pThread->SetSocket(pStream);
        pThread->Work();
        EXPECT_EQ(pThread->names, c.handled) << c.what;
        EXPECT_EQ(pStream->Left(), 6u) << c.what; // the late message stays unread
    }
}

// Over a real connection: a message broken off by the peer ends the thread
// at once, without handing anything made up to the game, and the thread's
// socket is closed so the peer sees the connection go.
TEST(ReceiveThreadTest, ABrokenMessageEndsWorkAndClosesTheSocket)
{
    SocketPair pair;
    MessageSerializer writer(pair.pFar);
    ASSERT_TRUE(writer.WriteMessage(new Message("whole", 0, 1, 2, 3)));
    ASSERT_TRUE(pair.pFar->WriteInteger(0));
    ASSERT_TRUE(pair.pFar->WriteString("half"));
    shutdown(pair.pFar->GetDescriptor(), SHUT_WR);

    SharedPtr<NameLogThread> pThread(new NameLogThread);
    pThread->SetSocket(pair.pNear);
    pThread->SetClientId(4);
    EXPECT_EQ(pThread->GetClientId(), 4);
    pThread->Work();
    EXPECT_EQ(pThread->names, std::vector<std::string>({"whole"}));
    EXPECT_EQ(pair.pNear->GetDescriptor(), -1);
    char c;
    EXPECT_EQ(0, pair.pFar->ReadData(&c, 1)); // end of stream, not a wait
}

TEST(ReceiveThreadTest, WithoutASocketWorkReturnsAtOnce)
{
    NameLogThread thread;
    thread.Work();
    EXPECT_TRUE(thread.names.empty());
    EXPECT_EQ(thread.GetClientId(), 0);
}

TEST(SendThreadTest, SendsThroughTheSerializerOfItsSocket)
{
    SendThread sender;
    EXPECT_FALSE(sender.SendMessage(new Message("early", 0, 1, 2, 3)));

    SocketPair pair;
    sender.SetSocket(pair.pNear);
    EXPECT_TRUE(sender.SendMessage(new Message("go", 0.5f, 1, 2, 3)));
    EXPECT_FALSE(sender.SendMessage(new Message("", 0, 1, 2, 3)));
    MessageSerializer reader(pair.pFar);
    SharedPtr<Message> pRead = reader.ReadMessage();
    ASSERT_TRUE(pRead);
    EXPECT_EQ(pRead->GetName(), "go");

    pair.pFar->Close();
    bool failed = false;
    for (int i = 0; i < 1000 && !failed; ++i)
    {
        failed = !sender.SendMessage(new Message("after", 0, 1, 2, 3));
    }
    EXPECT_TRUE(failed);
}
