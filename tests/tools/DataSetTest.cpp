// The built data set as the game reads it at start-up: the archive
// "data.glue" beside the game, opened with the built-in configuration, and
// every file that the start-up and the data load read through the engine
// and the scene graph, loaded with the game's own loaders.  None of them
// may report a line.
#include "engine/ConfigHack.h"
#include "engine/Engine.h"
#include "engine/Keymap.h"
#include "engine/KeymapPrinter.h"
#include "foundation/File.h"
#include "scene/BlockShadow.h"
#include "scene/DayNightSky.h"
#include "scene/Number.h"
#include "scene/Shadow.h"
#include "scene/SolidComponent.h"
#include "scene/TextFactory.h"
#include "scene/TextLeaf.h"
#include "scene/TextMenu.h"
#include "scene/TexturedQuad.h"
#include "world/Function.h"
#include "world/FunctionFactory.h"
#include "support/GlContext.h"
#include "support/BuiltData.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Trevalder;

namespace
{

class DataSet : public BuiltDataTest
{
protected:
    void SetUp() override
    {
        m_pEngine = Engine::Instance();
        ConfigHack();
        BuiltDataTest::SetUp();
    }

    std::string Config(const std::string& key) { return m_pEngine->GetConfigValue(key); }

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

// Everything the data load reads through the engine and the scene graph, in
// its order: the key help, the shadows, the 3-D digits and the sky.
TEST_F(DataSet, TheDataLoadReadsTheKeyHelpShadowsDigitsAndSky)
{
    REQUIRE_GL();
    ReportCapture capture;
    ASSERT_TRUE(m_pEngine->LoadFont());
    Singleton<SingleTextFactory>::Instance()->Init();
    EXPECT_TRUE(Singleton<KeymapPrinter>::Instance()->Init());
    EXPECT_TRUE(Shadow::Init());
    EXPECT_TRUE(BasicShadow::Init());
    EXPECT_TRUE(BlockShadow::Init());
    EXPECT_TRUE(Number3d::Init());
    EXPECT_TRUE(m_pEngine->GetDayNightSky()->Init());
    EXPECT_TRUE(capture.Lines().empty()) << capture.Lines().front();
}

// The menu screens' background and the pause screen's menus and prompt.
TEST_F(DataSet, TheMenusAndTheirBackgroundLoad)
{
    REQUIRE_GL();
    ReportCapture capture;
    Singleton<SingleTextFactory>::Instance()->Init();
    TexturedQuad background;
    EXPECT_TRUE(background.Load(Config("file_bg"), ""));
    for (const char* key : {"menu_top", "menu_controls", "menu_camera", "menu_conf_restart", "menu_key_config"})
    {
        TextMenu menu;
        EXPECT_TRUE(menu.Load(Config(key))) << key;
        EXPECT_GT(menu.Size(), 0) << key;
    }
    EXPECT_TRUE(SolidComponent::LoadSolid(Config("set_key_text")));
    EXPECT_TRUE(capture.Lines().empty()) << capture.Lines().front();
}

// The title, the level announcement and the game-over screens.
TEST_F(DataSet, TheScreensResourcesLoad)
{
    REQUIRE_GL();
    ReportCapture capture;
    ASSERT_TRUE(m_pEngine->LoadFont());
    Singleton<SingleTextFactory>::Instance()->Init();
    for (const char* key : {"title_comp", "title_particle", "game_over_comp"})
    {
        EXPECT_TRUE(SolidComponent::LoadSolid(Config(key))) << key;
    }
    for (const char* key : {"title_bg", "level_bg", "game_over_bg"})
    {
        TexturedQuad background;
        EXPECT_TRUE(background.Load(Config(key), "")) << key;
    }
    TextLeaf caption;
    EXPECT_TRUE(caption.Load("hitspace.text"));
    EXPECT_FALSE(caption.GetText().empty());

    SharedPtr<Function> sway = FunctionFactory::Instance()->Create(Config("game_over_func_type"));
    ASSERT_TRUE(sway);
    File file;
    ASSERT_TRUE(file.OpenRead(Config("game_over_func_file"), false));
    EXPECT_TRUE(sway->Load(&file));
    EXPECT_TRUE(capture.Lines().empty()) << capture.Lines().front();
}
