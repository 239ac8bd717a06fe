// The built data set as the game reads it at start-up: the archive
// "data.glue" beside the game, opened with the built-in configuration, and
// every file that the start-up and the data load read through the engine
// and the scene graph, loaded with the game's own loaders.  None of them
// may report a line.
#include "engine/ConfigHack.h"
#include "engine/Engine.h"
#include "engine/Keymap.h"
#include "foundation/FileImplGlue.h"
#include "foundation/GlueFileMem.h"
#include "support/GlContext.h"
#include "support/LeafFiles.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Trevalder;

namespace
{

class DataSet : public ::testing::Test
{
protected:
    DataSet() : m_files(std::string(VORN_BUILD_DIR) + "/") {}

    void SetUp() override
    {
        m_pEngine = Engine::Instance();
        ConfigHack();
        ASSERT_TRUE(FileImplGlue::OpenGlueFile("data.glue", new GlueFileMem));
    }
    void TearDown() override { FileImplGlue::CloseGlueFile(); }

    std::string Config(const std::string& key) { return m_pEngine->GetConfigValue(key); }

    SceneFiles m_files;
    Engine* m_pEngine = 0;
};

} // namespace

TEST_F(DataSet, TheStartUpReadsTheFontFromTheArchiveAndTheKeyMapBesideIt)
{
    REQUIRE_GL();
    ReportCapture capture;
    EXPECT_TRUE(m_pEngine->LoadFont());

    // The player's bindings are a plain file beside the game, never packed.
    std::vector<std::string> items;
    ASSERT_TRUE(FileImplGlue::GetGlueFile()->Dir(&items));
    EXPECT_EQ(std::count(items.begin(), items.end(), Config("keymapfile")), 0);
    Keymap keymap;
    EXPECT_TRUE(keymap.Load(Config("keymapfile")));
    EXPECT_NE(keymap.GetChar(Keymap::BLUE), ' ');

    EXPECT_TRUE(capture.Lines().empty()) << capture.Lines().front();
}
