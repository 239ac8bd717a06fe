#include "engine/Keymap.h"
#include "foundation/FileImplGlue.h"
#include "foundation/GlueFileMem.h"
#include "support/EngineFixture.h"
#include "support/FailingDisk.h"
#include "support/FileSizeLimit.h"
#include "support/PlainUser.h"
#include "support/ReportCapture.h"
#include "support/UnopenableFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

using namespace Trevalder;

namespace
{
typedef std::vector<std::string> Calls;

class KeymapTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Enter("test_a");
    }
    // A key map file with the given entry lines after its version.
    void WriteMap(const std::string& entries) { m_dir.Write("keymap.cfg", "// keys\n11\n\n" + entries); }
};

TEST_F(KeymapTest, ConversionsOfStoredValues)
{
    EXPECT_EQ(toChar(""), ' ');
    EXPECT_EQ(toChar("W"), 'w');
    EXPECT_EQ(toChar("119"), 'w');
    EXPECT_EQ(toChar("-23"), (char)(signed char)-23);
    EXPECT_EQ(toChar("xy"), '\0');
    EXPECT_EQ(toStr(-23), "-23");
}

TEST_F(KeymapTest, LoadedKeysCallTheirPadOperationWithoutRepeats)
{
    WriteMap("0 W\n1 115\n2 a\n3 d\n4 j\n5 k\n6 l\n7 i\n11 z\n");
    Keymap map;
    ASSERT_TRUE(map.Load("keymap.cfg"));
    EXPECT_EQ(map.GetFileName(), "keymap.cfg");
    EXPECT_TRUE(map.OnKey('W', true));
    EXPECT_TRUE(map.OnKey('w', true)); // auto-repeat: swallowed
    EXPECT_TRUE(map.OnKey('w', false));
    EXPECT_TRUE(map.OnKey('w', true));
    EXPECT_TRUE(map.OnKey('s', true));
    EXPECT_TRUE(map.OnKey('z', false));
    EXPECT_FALSE(map.OnKey('q', true));
    EXPECT_FALSE(map.OnKey('q', false));
    EXPECT_EQ(Log(), Calls({"test_a.PlusUp(1)", "test_a.PlusUp(0)", "test_a.PlusUp(1)",
                            "test_a.PlusDown(1)", "test_a.Z(0)"}));
    EXPECT_EQ(map.GetChar(Keymap::PLUS_DOWN), 's');
}

TEST_F(KeymapTest, EveryFunctionNumberCallsItsOwnPadOperation)
{
    WriteMap("0 a\n1 b\n2 c\n3 d\n4 e\n5 f\n6 g\n7 h\n11 l\n");
    Keymap map;
    ASSERT_TRUE(map.Load("keymap.cfg"));
    // The yellow directions are bound only by hand.
    ASSERT_TRUE(map.SetKey('i', Keymap::YELLOW_DOWN));
    ASSERT_TRUE(map.SetKey('j', Keymap::YELLOW_LEFT));
    ASSERT_TRUE(map.SetKey('k', Keymap::YELLOW_RIGHT));
    for (char key : std::string("abcdefghijkl"))
    {
        EXPECT_TRUE(map.OnKey(key, true)) << key;
    }
    EXPECT_EQ(Log(), Calls({"test_a.PlusUp(1)", "test_a.PlusDown(1)", "test_a.PlusLeft(1)", "test_a.PlusRight(1)",
                            "test_a.Red(1)", "test_a.Blue(1)", "test_a.Green(1)", "test_a.YellowUp(1)",
                            "test_a.YellowDown(1)", "test_a.YellowLeft(1)", "test_a.YellowRight(1)", "test_a.Z(1)"}));
}

TEST_F(KeymapTest, YellowDirectionsAreNeverBoundAndLaterFunctionsWin)
{
    WriteMap("0 a\n4 a\n8 x\n9 y\n10 c\n");
    Keymap map;
    ASSERT_TRUE(map.Load("keymap.cfg"));
    EXPECT_FALSE(map.OnKey('x', true));
    EXPECT_FALSE(map.OnKey('y', true));
    EXPECT_FALSE(map.OnKey('c', true));
    EXPECT_TRUE(map.OnKey('a', true)); // function 4 took it from 0
    EXPECT_EQ(Log(), Calls({"test_a.Red(1)"}));
    EXPECT_EQ(map.GetChar(Keymap::YELLOW_DOWN), 'x');
    EXPECT_EQ(map.GetChar(Keymap::BLUE), ' '); // no entry
}

TEST_F(KeymapTest, BadFileIsReported)
{
    Keymap map;
    ReportCapture reports;
    EXPECT_FALSE(map.Load("keymap.cfg"));
    EXPECT_TRUE(reports.Has("Failed to load key config file keymap.cfg"));
    WriteMap("0 a\n1\n");
    EXPECT_FALSE(map.Load("keymap.cfg"));
    EXPECT_FALSE(map.OnKey('a', true));
}

TEST_F(KeymapTest, SetKeyRebindsAndRewritesTheFileInKeyOrder)
{
    WriteMap("0 119\n1 115\n2 97\n3 100\n4 106\n5 107\n6 108\n7 105\n11 122\n");
    Keymap map;
    ASSERT_TRUE(map.Load("keymap.cfg"));
    EXPECT_TRUE(map.SetKey('M', Keymap::BLUE));
    EXPECT_EQ(map.GetChar(Keymap::BLUE), 'm');
    EXPECT_FALSE(map.OnKey('k', true)); // the old key is released
    EXPECT_TRUE(map.OnKey('m', true));
    EXPECT_EQ(Log(), Calls({"test_a.Blue(1)"}));
    std::string text = m_dir.Read("keymap.cfg");
    EXPECT_NE(text.find("0 119\n1 115\n11 122\n2 97\n3 100\n4 106\n5 109\n6 108\n7 105\n"),
              std::string::npos)
        << text;

    EXPECT_FALSE(map.SetKey('w', Keymap::Z)); // bound already: refused, file untouched
    EXPECT_EQ(m_dir.Read("keymap.cfg"), text);
    EXPECT_FALSE(map.SetKey('m', Keymap::BLUE));
}

// A rebinding whose file cannot be written leaves the file as it was, says
// so, and keeps the new key for the rest of the run.
TEST_F(KeymapTest, FailedSaveKeepsTheOldFileAndIsReported)
{
    WriteMap("0 119\n1 115\n2 97\n3 100\n4 106\n5 107\n6 108\n7 105\n11 122\n");
    std::string before = m_dir.Read("keymap.cfg");
    Keymap map;
    ASSERT_TRUE(map.Load("keymap.cfg"));

    // The file size limit refuses the new file's bytes.
    ReportCapture reports;
    bool changed = false;
    {
        FileSizeLimit limit(64);
        ASSERT_TRUE(limit.IsSet());
        changed = map.SetKey('m', Keymap::BLUE);
    }

    EXPECT_TRUE(changed);
    EXPECT_EQ(m_dir.Read("keymap.cfg"), before);
    EXPECT_TRUE(reports.Has("Failed to save key config file keymap.cfg"));
    EXPECT_TRUE(map.OnKey('m', true));
    EXPECT_EQ(Log(), Calls({"test_a.Blue(1)"}));
}

TEST_F(KeymapTest, KeysAboveAsciiAreStoredAsSignedCodes)
{
    WriteMap("0 119\n");
    Keymap map;
    ASSERT_TRUE(map.Load("keymap.cfg"));
    const char eAcute = (char)233;
    EXPECT_TRUE(map.SetKey(eAcute, Keymap::Z));
    EXPECT_NE(m_dir.Read("keymap.cfg").find("11 -23\n"), std::string::npos);
    EXPECT_TRUE(map.OnKey(eAcute, true));
    EXPECT_EQ(map.GetChar(Keymap::Z), eAcute);
    EXPECT_EQ(Log(), Calls({"test_a.Z(1)"}));
}

TEST_F(KeymapTest, StateHandsRawKeysToTheEnginesKeyMap)
{
    WriteMap("4 r\n");
    ASSERT_TRUE(m_pEngine->GetKeymap()->Load("keymap.cfg"));
    EXPECT_TRUE(m_pEngine->OnKey('R', true));
    EXPECT_EQ(Log(), Calls({"test_a.OnKey(R,1)", "test_a.Red(1)"}));
}

TEST_F(KeymapTest, ShippedKeyMapBindsEveryUsedFunctionToItsOwnKey)
{
    std::ifstream in(VORN_SOURCE_DIR "/data/keymap.cfg");
    std::stringstream text;
    text << in.rdbuf();
    m_dir.Write("keymap.cfg", text.str());
    Keymap map;
    ASSERT_TRUE(map.Load("keymap.cfg"));
    const Keymap::FunctionName used[] = {Keymap::PLUS_UP, Keymap::PLUS_DOWN, Keymap::PLUS_LEFT,
                                         Keymap::PLUS_RIGHT, Keymap::RED, Keymap::BLUE,
                                         Keymap::GREEN, Keymap::YELLOW_UP, Keymap::Z};
    std::set<char> keys;
    for (Keymap::FunctionName f : used)
    {
        keys.insert(map.GetChar(f));
        EXPECT_TRUE(map.OnKey(map.GetChar(f), true)) << f;
    }
    EXPECT_EQ(keys.size(), 9u);
    EXPECT_EQ(map.GetChar(Keymap::RED), ' ');
    EXPECT_EQ(map.GetChar(Keymap::PLUS_UP), 'w');
}

} // namespace

// A "keymap.cfg" that is there but cannot be opened (perhaps the player's own
// bindings, unreadable by this account, or no plain file at all), or whose
// reading fails part-way (a failing disk), is never waited on and left as
// it is: the default key map packed with our data is played with (none of
// the keys read before a failure among them), and a key rebound in play is
// not saved over the file.
TEST_F(KeymapTest, AFileThatCannotBeOpenedIsKeptAndTheDefaultKeysAreUsed)
{
    std::filesystem::copy_file(std::string(VORN_BUILD_DIR) + "/data.glue", m_dir.Path() + "data.glue");
    std::filesystem::copy_file(std::string(VORN_BUILD_DIR) + "/keymap.cfg", m_dir.Path() + "default.cfg");
    Keymap defaults;
    ASSERT_TRUE(defaults.Load("default.cfg"));
    ASSERT_TRUE(FileImplGlue::OpenGlueFile("data.glue", new GlueFileMem));
    const std::string bindings = "// keys\n11\n\n0 105\n1 107\n2 106\n3 108\n4 32\n5 117\n11 111\n";

    // Loaded and played as a player's own account would: the defaults, and
    // BLUE rebound to m but not saved.
    auto playsWithTheDefaults = [&](const std::string& cause) {
        ReportCapture reports;
        Keymap map;
        ASSERT_TRUE(RunAsPlainUser([&] {
            ASSERT_TRUE(map.Load("keymap.cfg"));
            EXPECT_TRUE(reports.Has("Couldn't read key config file keymap.cfg (" + cause +
                                    "): it is kept as it is, and the default keys are used without saving."));
            for (int f = Keymap::PLUS_UP; f <= Keymap::Z; ++f)
            {
                EXPECT_EQ(map.GetChar(Keymap::FunctionName(f)), defaults.GetChar(Keymap::FunctionName(f))) << f;
            }
            EXPECT_TRUE(map.SetKey('m', Keymap::BLUE));
            EXPECT_TRUE(reports.Has("Not saving keymap.cfg: it could not be read, so it is kept as it is."));
        }));
        EXPECT_EQ(map.GetChar(Keymap::BLUE), 'm');
    };

    const std::string path = m_dir.Path() + "keymap.cfg";
    for (UnopenableFile::Kind kind : UnopenableFile::Kinds())
    {
        std::filesystem::remove(path);
        UnopenableFile file(kind, path, bindings);
        SCOPED_TRACE(file.What());
        playsWithTheDefaults(file.Cause());
        EXPECT_TRUE(file.IsUntouched());
    }

    std::filesystem::remove(path);
    m_dir.Write("keymap.cfg", bindings);
    {
        SCOPED_TRACE("a file whose reading fails");
        FailingDisk disk(path, static_cast<off_t>(bindings.find("4 32")));
        playsWithTheDefaults(std::strerror(EIO));
        EXPECT_GE(FailingDisk::Failures(), 1);
    }
    EXPECT_EQ(m_dir.Read("keymap.cfg"), bindings);
}
