/*
 * Checks ConfigHack, which writes the built-in defaults into the Engine singleton, and
 * LoadConfigFile, which merges a versioned key-value file from m_dir over them. Keys never set
 * read as an empty string and as 0 from GetConfigFloat. A missing file is reported yet returns
 * true with the defaults intact; an empty name returns false.
 */
#include "engine/ConfigHack.h"
#include "engine/Engine.h"
#include "support/FileRoot.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

using namespace Trevalder;

namespace
{
class ConfigHackTest : public FileRootTest
{
};

TEST_F(ConfigHackTest, WritesEveryDefault)
{
    // Pins the number of defaults, so adding or dropping one fails here until the cases below are
    // checked.
    EXPECT_EQ(NumConfigDefaults(), 251);
    ConfigHack();
    Engine* e = Engine::Instance();
    struct Case
    {
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"glue", "y"},           {"max_delta_t", "0.03333"},   {"data_dir", "./Data/"},
        {"font", "wh256.bmp"},   {"keymapfile", "keymap.cfg"}, {"serverport", "20204"},
        {"language", "english"}, {"cam_height_min", "1.8"},    {"night_lightlevel", "0.7"},
        {"num_9", "_9_.comp"},   {"vorn_version", "1.1"},      {"load_test", "n"},
        {"level_time", "180"},   {"water_rip_alpha", "ripple_a.bmp"},
        {"box_alpha", "wh64.bmp"}, {"finder_goal_radius", "64"},
        {"default_comp_name", "block1.comp"}, {"title_comp", "_vorn_.move"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(e->GetConfigValue(c.key), c.value) << c.key;
    }
    EXPECT_FALSE(e->GetConfigValue("servername").empty());
    EXPECT_FALSE(e->GetConfigValue("website").empty());
    EXPECT_EQ(e->GetConfigValue("slash"), "");
    EXPECT_EQ(e->GetConfigValue("no_such_key"), "");
    EXPECT_EQ(e->GetConfigFloat("no_such_key"), 0.0f);
    EXPECT_FLOAT_EQ(e->GetConfigFloat("gravity"), 0.2f);
}

TEST_F(ConfigHackTest, ConfigurationFileMergesOverTheDefaults)
{
    ConfigHack();
    // In the file, a version line, then one key and value per line; the C++ literal puts two
    // backslashes after slash.
    m_dir.Write("game.cfg", "1\nglue n\nslash \\\\\nmax_delta_t 0.1\n");
    Engine* e = Engine::Instance();
    ASSERT_TRUE(e->LoadConfigFile("game.cfg"));
    EXPECT_EQ(e->GetConfigValue("glue"), "n");
    EXPECT_EQ(e->GetConfigValue("data_dir"), "./Data/");
    // slash reads empty after ConfigHack alone but "/" after this load, and also after the failed
    // load in the next test.
    EXPECT_EQ(e->GetConfigValue("slash"), "/");
    EXPECT_TRUE(e->IsJoystickEnabled());
}

TEST_F(ConfigHackTest, MissingConfigurationFileLeavesTheDefaults)
{
    ConfigHack();
    Engine* e = Engine::Instance();
    ReportCapture reports;
    EXPECT_TRUE(e->LoadConfigFile("game.cfg"));
    ASSERT_FALSE(reports.Lines().empty());
    EXPECT_EQ(reports.Lines().back(), "Failed to load config file.");
    EXPECT_EQ(e->GetConfigValue("max_delta_t"), "0.03333");
    EXPECT_EQ(e->GetConfigValue("slash"), "/");

    EXPECT_FALSE(e->LoadConfigFile(""));
    EXPECT_TRUE(reports.Has("No config filename set."));
}

} // namespace
