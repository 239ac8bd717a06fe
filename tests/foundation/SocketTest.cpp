/*
 * Tests the socket layer over loopback: a ServerSocket listens and accepts, a ClientSocket
 * connects, and both ends read and write through Socket. An integer or float goes as four bytes,
 * most significant first. A string goes as its length in that form, then its bytes with no
 * terminator, and GetString checks the length before reading. The fixture connects a pair in
 * SetUp; other tests cover failed binds, refused connections, closed peers and descriptor counts.
 */
#include "foundation/Socket.h"

#include "foundation/ClientSocket.h"
#include "foundation/ServerSocket.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <string>

using namespace Trevalder;

namespace
{

// A connected pair over loopback on a port of the system's choosing, so
// test processes running side by side never meet.
class SocketTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Port 0 in the member initialiser lets the system pick a free port, which GetPort then
        // reports to the client.
        ASSERT_TRUE(m_server.IsListening());
        ASSERT_TRUE(m_client.Connect("127.0.0.1", m_server.GetPort()));
        // Accept returns a Socket for the connected end, and the check below treats a negative
        // descriptor as failure.
        m_accepted = m_server.Accept();
        ASSERT_GE(m_accepted.GetDescriptor(), 0);
    }
    void TearDown() override
    {
        m_client.Close();
        m_accepted.Close();
        m_server.Close();
    }

    // Exactly n raw bytes from the accepted end.
    std::string ReadRaw(int n)
    {
        std::string bytes(n, '\0');
        EXPECT_EQ(n, m_accepted.ReadData(&bytes[0], n));
        return bytes;
    }

    ServerSocket m_server{0};
    ClientSocket m_client;
    // Starts with descriptor -1 until SetUp assigns the socket from Accept.
    Socket m_accepted{-1};
};

int OpenDescriptors()
{
    int count = 0;
    // The count includes the "." and ".." entries and the descriptor opendir itself holds. Only
    // the difference between two counts is used, so these cancel.
    DIR* pDir = opendir("/proc/self/fd");
    while (pDir && readdir(pDir))
    {
        ++count;
    }
    if (pDir)
    {
        closedir(pDir);
    }
    return count;
}

} // namespace

TEST_F(SocketTest, ValuesTravelMostSignificantByteFirst)
{
    EXPECT_TRUE(m_client.WriteInteger(1));
    EXPECT_TRUE(m_client.WriteFloat(1.0f));
    EXPECT_TRUE(m_client.WriteString("abc"));
    EXPECT_TRUE(m_client.WriteInteger(-2));
    // An empty string goes as a zero length and no bytes, yet the next test shows GetString
    // refuses a zero length.
    EXPECT_TRUE(m_client.WriteString(""));
    EXPECT_TRUE(m_client.WriteChar('z'));
    const char expected[] = "\x00\x00\x00\x01"
                            "\x3f\x80\x00\x00"
                            "\x00\x00\x00\x03"
                            "abc"
                            "\xff\xff\xff\xfe"
                            "\x00\x00\x00\x00"
                            "z";
    EXPECT_EQ(std::string(expected, sizeof(expected) - 1), ReadRaw(sizeof(expected) - 1));
}

TEST_F(SocketTest, RoundTripOfAnIntAFloatAndAString)
{
    EXPECT_TRUE(m_client.WriteInteger(-123456789));
    EXPECT_TRUE(m_client.WriteFloat(-2.75e-3f));
    EXPECT_TRUE(m_client.WriteString("wav_home"));
    EXPECT_TRUE(m_client.WriteChar('!'));

    int i = 0;
    float f = 0;
    std::string s;
    char c = 0;
    EXPECT_TRUE(m_accepted.GetInteger(&i));
    EXPECT_TRUE(m_accepted.GetFloat(&f));
    EXPECT_TRUE(m_accepted.GetString(&s));
    EXPECT_TRUE(m_accepted.GetChar(&c));
    EXPECT_EQ(-123456789, i);
    EXPECT_EQ(-2.75e-3f, f);
    EXPECT_EQ("wav_home", s);
    EXPECT_EQ('!', c);

    // And back the other way.
    EXPECT_TRUE(m_accepted.WriteString("ok"));
    EXPECT_TRUE(m_client.GetString(&s));
    EXPECT_EQ("ok", s);
}

TEST_F(SocketTest, StringLengthsOnTheWireAreChecked)
{
    struct Case
    {
        std::string bytes;
        bool ok;
        const char* expected;
    };
    // With a length of 5, all five bytes are read, but the result stops at the first zero byte,
    // giving "ab".
    const Case cases[] = {
        {std::string("\x00\x00\x00\x00", 4), false, "kept"},                    // empty
        {std::string("\x00\x00\x00\x05" "ab\0cd", 9), true, "ab"},               // up to a zero byte
        {std::string("\xff\xff\xff\xff", 4), false, "kept"},                    // negative
        {std::string("\x40\x00\x00\x00", 4), false, "kept"},                    // 1 GiB
        {std::string("\x00\x00\x10\x01", 4), false, "kept"},                    // just over the limit
    };
    for (const Case& c : cases)
    {
        ASSERT_EQ(static_cast<int>(c.bytes.size()), m_client.WriteData(c.bytes.data(), static_cast<int>(c.bytes.size())));
        // Each failing case expects "kept", so a rejected length must leave s untouched.
        std::string s = "kept";
        EXPECT_EQ(c.ok, m_accepted.GetString(&s)) << c.expected;
        EXPECT_EQ(c.expected, s);
    }

    // The longest accepted string.
    std::string longest(Socket::MAX_STRING_LENGTH, 'x');
    EXPECT_TRUE(m_client.WriteString(longest));
    std::string s;
    EXPECT_TRUE(m_accepted.GetString(&s));
    EXPECT_EQ(longest, s);
}

// A peer that goes away in the middle of a value ends the read instead of
// leaving it waiting for bytes that never come.
TEST_F(SocketTest, APeerThatClosesMidReadEndsTheRead)
{
    // The length says 9, but only 2 bytes follow before the close.
    ASSERT_EQ(6, m_client.WriteData("\x00\x00\x00\x09" "ab", 6));
    m_client.Close();
    std::string s = "kept";
    EXPECT_FALSE(m_accepted.GetString(&s));
    EXPECT_EQ("kept", s);

    char buffer[4];
    // Once the peer has closed, ReadData returns 0, and a failed Get leaves its output unchanged.
    EXPECT_EQ(0, m_accepted.ReadData(buffer, 4));
    int i = 7;
    EXPECT_FALSE(m_accepted.GetInteger(&i));
    EXPECT_EQ(7, i);
}

// Writing to a closed peer fails with a result, not a signal that would end
// the game.
TEST_F(SocketTest, WritingToAClosedPeerFailsWithoutASignal)
{
    m_accepted.Close();
    std::string block(4096, 'x');
    bool failed = false;
    // The first writes can succeed into local buffers before the closed end's refusal comes back.
    // The loop keeps writing until one returns -1, and stops after 1000 blocks so the test ends
    // either way.
    for (int i = 0; i < 1000 && !failed; ++i)
    {
        failed = m_client.WriteData(block.data(), static_cast<int>(block.size())) == -1;
    }
    EXPECT_TRUE(failed);
    EXPECT_FALSE(m_client.WriteInteger(1));
}

TEST(ServerSocket, AFailedBindIsVisible)
{
    ServerSocket first(0);
    ASSERT_TRUE(first.IsListening());
    // The first server holds this port, so this bind fails and GetPort reports 0.
    ServerSocket second(first.GetPort());
    EXPECT_FALSE(second.IsListening());
    EXPECT_EQ(0, second.GetPort());
    // 70000 lies outside the 16-bit range of TCP ports.
    ServerSocket outOfRange(70000);
    EXPECT_FALSE(outOfRange.IsListening());
    first.Close();
    second.Close();
    outOfRange.Close();
}

TEST(ClientSocket, ConnectReplacesItsDescriptorWithoutLeakingIt)
{
    ServerSocket server(0);
    ASSERT_TRUE(server.IsListening());
    // Counted before the client exists, so Connect must leave the total at exactly one more than
    // before: the one descriptor the constructor opens.
    int before = OpenDescriptors();
    ClientSocket client; // opens one descriptor
    ASSERT_TRUE(client.Connect("localhost", server.GetPort()));
    EXPECT_EQ(before + 1, OpenDescriptors());
    Socket accepted = server.Accept();

    // Nobody listens on a closed server's port.
    int port = server.GetPort();
    server.Close();
    ClientSocket refused;
    EXPECT_FALSE(refused.Connect("127.0.0.1", port));
    refused.Close();
    client.Close();
    accepted.Close();
}
