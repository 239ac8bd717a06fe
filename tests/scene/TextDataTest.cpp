// The game's text data, read from the built archive: the letter and digit
// solids, the pause menus and their texts, the key help's captions and
// pictures, the title caption and the backgrounds.
#include "engine/ConfigHack.h"
#include "engine/Engine.h"
#include "foundation/File.h"
#include "foundation/FileImplGlue.h"
#include "foundation/GlueFileMem.h"
#include "scene/LeafData.h"
#include "scene/LeafRenderer.h"
#include "scene/LeafServer.h"
#include "scene/Number.h"
#include "scene/TextFactory.h"
#include "scene/TextLeaf.h"
#include "scene/TextMenu.h"
#include "scene/Texture.h"
#include "scene/TextureServer.h"
#include "support/GlContext.h"
#include "support/LeafFiles.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <string>

using namespace Trevalder;

namespace
{

const std::string LETTERS = "abcdefghijklmnopqrstuvwxyz0123456789.";

class TextData : public ::testing::Test
{
protected:
    TextData() : m_files(std::string(VORN_BUILD_DIR) + "/") {}

    void SetUp() override
    {
        ConfigHack();
        Singleton<SingleTextFactory>::Instance()->Init();
        ASSERT_TRUE(FileImplGlue::OpenGlueFile("data.glue", new GlueFileMem));
    }
    void TearDown() override
    {
        LeafServer::Instance()->Clear();
        TextureServer::Instance()->Clear();
        FileImplGlue::CloseGlueFile();
    }

    SceneFiles m_files;
};

} // namespace

TEST_F(TextData, EveryLetterAndDigitHasASolidWithItsWidth)
{
    REQUIRE_GL(); // textures are bound as they load
    ReportCapture reports;
    for (char c : LETTERS)
    {
        SharedPtr<SolidComponent> letter = SolidComponent::LoadSolid(SingleTextFactory::LetterFileName(c));
        ASSERT_TRUE(letter) << c;
        float width = SingleTextFactory::GetCharacterWidth(letter.GetPtr());
        if (c >= '0' && c <= '9')
        {
            EXPECT_NEAR(1.0f, width, 1e-4) << c; // the numbers' digit spacing
        }
        else
        {
            EXPECT_GT(width, 0.3f) << c;
            EXPECT_LT(width, 2.0f) << c;
        }
        EXPECT_GT(letter->GetNumberOfPolygons(), 4) << c;
    }
    EXPECT_TRUE(reports.Lines().empty());
    ASSERT_TRUE(Number3d::Init());
}

TEST_F(TextData, PauseMenusHaveTheirItemsInLettersThereAreSolidsFor)
{
    REQUIRE_GL(); // textures are bound as they load
    struct Case
    {
        const char* key;
        int items;
    } cases[] = {{"menu_top", 4}, {"menu_controls", 6}, {"menu_camera", 3},
                 {"menu_conf_restart", 2}, {"menu_key_config", 7}};
    ReportCapture reports;
    for (const Case& c : cases)
    {
        TextMenu menu;
        std::string name = Engine::Instance()->GetConfigValue(c.key);
        ASSERT_TRUE(menu.Load(name)) << name;
        ASSERT_EQ(c.items, menu.Size()) << name;
        for (int i = 0; i < menu.Size(); ++i)
        {
            Text3dLeaf* pItem = dynamic_cast<Text3dLeaf*>(menu.GetItem(i).GetPtr());
            ASSERT_TRUE(pItem);
            const std::string& text = pItem->GetText();
            EXPECT_FALSE(text.empty()) << name << " item " << i;
            for (char ch : text)
            {
                EXPECT_TRUE(ch == ' ' || LETTERS.find(ch) != std::string::npos)
                    << name << " item " << i << ": '" << ch << "' has no letter solid";
            }
        }
    }
    SharedPtr<SolidComponent> setKey = SolidComponent::LoadSolid(Engine::Instance()->GetConfigValue("set_key_text"));
    ASSERT_TRUE(setKey);
    EXPECT_GT(setKey->GetNumberOfPolygons(), 0);
    EXPECT_TRUE(reports.Lines().empty());
}

TEST_F(TextData, KeyHelpCaptionsTitleCaptionAndPicturesLoad)
{
    REQUIRE_GL(); // textures are bound as they load
    ReportCapture reports;
    File keys;
    ASSERT_TRUE(keys.OpenRead(LanguageFileName(Engine::Instance()->GetConfigValue("keys_text"))));
    for (int i = 0; i < 5; ++i)
    {
        TextLeaf caption;
        ASSERT_TRUE(caption.Load(&keys)) << "caption " << i;
        EXPECT_FALSE(caption.GetText().empty());
    }
    TextLeaf hitSpace;
    ASSERT_TRUE(hitSpace.Load("hitspace.text"));
    EXPECT_EQ("hit space to start", hitSpace.GetText());

    // Pictures of powers of two, the icons with their alpha pictures.
    const char* pictures[][2] = {{"button", "button_alpha"}, {"joy_a", "joy_a_alpha"},
                                 {"joy_b", "joy_b_alpha"}, {"file_bg", 0}, {"title_bg", 0}};
    Engine* pEngine = Engine::Instance();
    for (const auto& p : pictures)
    {
        std::string image = pEngine->GetConfigValue(p[0]);
        std::string alpha = p[1] ? pEngine->GetConfigValue(p[1]) : "";
        Texture* pTexture = TextureServer::Instance()->Get(image, alpha);
        ASSERT_TRUE(pTexture) << image;
        unsigned w = pTexture->GetWidth(), h = pTexture->GetHeight();
        EXPECT_TRUE(w >= 32 && (w & (w - 1)) == 0 && h == w) << image;
    }
    EXPECT_TRUE(reports.Lines().empty());
}

// Letters face up, wound so that back-face culling keeps their visible side:
// stood up by the text node they face the viewer, seen from behind they
// vanish.
TEST_F(TextData, LettersShowTheirFaceAndHideTheirBack)
{
    REQUIRE_GL();
    LeafRenderOpenGL renderer;
    LeafData::s_pLeafRenderer = &renderer;
    Text3dLeaf text("l");

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-2, 2, -1.5, 1.5, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_CULL_FACE);
    glEnable(GL_TEXTURE_2D);
    glClearColor(0, 0, 0, 1);
    for (int side = 0; side < 2; ++side)
    {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glPushMatrix();
        glRotatef(180.0f * side, 0, 1, 0);
        text.Draw();
        glPopMatrix();
        // The stem of the "l": half way up its height, in the middle of it.
        GlContext::Rgb stem = GlContext::ReadPixel(GlContext::WIDTH / 2, GlContext::HEIGHT / 2 + 50);
        if (side == 0)
        {
            EXPECT_GT(stem.r + stem.g + stem.b, 300) << "face";
        }
        else
        {
            EXPECT_EQ(0, stem.r + stem.g + stem.b) << "back";
        }
    }
    glDisable(GL_CULL_FACE);
    glDisable(GL_TEXTURE_2D);
}
