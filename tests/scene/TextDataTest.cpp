// The game's text data, read from the built archive: the letter and digit
// solids, the pause menus and their texts, the key help's captions and
// pictures, the title caption and the backgrounds.
#include "engine/ConfigHack.h"
#include "engine/Engine.h"
#include "engine/Keymap.h"
#include "engine/KeymapPrinter.h"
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
#include "scene/TextWriter.h"
#include "scene/TexturedQuad.h"
#include "support/GlContext.h"
#include "support/LeafFiles.h"
#include "support/ReportCapture.h"
#include "support/SavedPicture.h"
#include "support/ScopedValue.h"

#include <gtest/gtest.h>

#include <GL/glu.h>

#include <algorithm>
#include <string>
#include <vector>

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

// The overlays' view of a game frame: the engine's projection over the 640 x
// 480 window, the identity model-view, texturing and blending on, the window
// cleared to the colour given.
void GameOverlayView(float r, float g, float b)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45, 1.5, 0.5, 1500);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glColor4f(1, 1, 1, 1);
    glClearColor(r, g, b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// The key help's keys as it shows them from column 20, row 0.5: each cap
// one cell square, tinted, with its letter dark or light.
struct ShownKey
{
    Keymap::FunctionName function;
    float column, row, r, g, b;
    bool dark;
};
const ShownKey KEY_HELP_KEYS[] = {
    {Keymap::PLUS_UP, 22.5f, 0.5f, 1, 1, 1, true},    {Keymap::PLUS_DOWN, 22.5f, 2.5f, 1, 1, 1, true},
    {Keymap::PLUS_LEFT, 21.5f, 1.5f, 1, 1, 1, true},  {Keymap::PLUS_RIGHT, 23.5f, 1.5f, 1, 1, 1, true},
    {Keymap::Z, 20, 1.5f, 1, 0.2f, 0.2f, false},      {Keymap::BLUE, 20, 0.5f, 0.2f, 0.2f, 1, false},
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

// The key help's captions as the game shows them in a 640 x 480 window (its
// projection, the help at the engine's place, white text on black): each is
// whole inside the window and clear of the key caps, or joystick buttons, of
// its layout.
TEST_F(TextData, KeyHelpCaptionsFitTheWindowClearOfTheKeys)
{
    REQUIRE_GL();
    Engine* pEngine = Engine::Instance();
    ASSERT_TRUE(pEngine->LoadFont());
    File keys;
    ASSERT_TRUE(keys.OpenRead(LanguageFileName(pEngine->GetConfigValue("keys_text"))));
    TextLeaf captions[5];
    for (TextLeaf& caption : captions)
    {
        ASSERT_TRUE(caption.Load(&keys));
    }

    GameOverlayView(0, 0, 0);

    // A rectangle of window pixels, y counted from the bottom.
    struct Box
    {
        int left, bottom, right, top;
        bool Meets(const Box& o) const
        {
            return left <= o.right && o.left <= right && bottom <= o.top && o.bottom <= top;
        }
    };
    // The pixels of the text cells from (column, row) to (column + w, row + h)
    // as the key help places its pictures.
    auto cells = [](float column, float row, float w, float h) {
        GlContext::Point a = GlContext::Project(0.25f * column - 3.1f, 1.8f - 0.25f * (row + h - 1), -5);
        GlContext::Point b = GlContext::Project(0.25f * (column + w) - 3.1f, 1.8f - 0.25f * (row - 1), -5);
        return Box{a.x, a.y, b.x, b.y};
    };
    // The keyboard's six caps and the joystick's two buttons, drawn at
    // column 20, row 0.5.
    std::vector<Box> keyboard;
    for (const ShownKey& k : KEY_HELP_KEYS)
    {
        keyboard.push_back(cells(k.column, k.row, 1, 1));
    }
    const std::vector<Box> joystick = {cells(21.5f, 0.5f, 1.5f, 1.5f), cells(23, 2, 1.5f, 1.5f)};
    const std::vector<Box>* layouts[] = {&keyboard, &keyboard, &keyboard, &joystick, &joystick};

    for (int i = 0; i < 5; ++i)
    {
        GameOverlayView(0, 0, 0);
        // The menu caption is drawn at 0.7 scale, as the key help draws it.
        glPushMatrix();
        if (i == 2)
        {
            glScalef(0.7f, 0.7f, 0.7f);
        }
        captions[i].Draw();
        glPopMatrix();
        const std::vector<unsigned char> pixels = GlContext::ReadWindow();
        Box ink = {GlContext::WIDTH, GlContext::HEIGHT, -1, -1};
        for (int y = 0; y < GlContext::HEIGHT; ++y)
        {
            for (int x = 0; x < GlContext::WIDTH; ++x)
            {
                if (pixels[(y * GlContext::WIDTH + x) * 3] > 60)
                {
                    ink = Box{std::min(ink.left, x), std::min(ink.bottom, y), std::max(ink.right, x),
                              std::max(ink.top, y)};
                }
            }
        }
        const std::string text = captions[i].GetText();
        ASSERT_GE(ink.right, 0) << text << " drew nothing";
        // Cut by no edge: a few blank pixels between the ink and each side.
        EXPECT_GE(ink.left, 4) << text;
        EXPECT_LT(ink.right, GlContext::WIDTH - 4) << text;
        EXPECT_GE(ink.bottom, 4) << text;
        EXPECT_LT(ink.top, GlContext::HEIGHT - 4) << text;
        for (const Box& key : *layouts[i])
        {
            EXPECT_FALSE(ink.Meets(key)) << text << " over the key at pixel " << key.left << ", " << key.bottom;
        }
    }
}

// The key help of our data, drawn by its printer at the engine's place over
// a game frame: the same pixels as its pictures and texts drawn one at a
// time, each key's cap, then its letter, then the captions.
TEST_F(TextData, KeyHelpLooksAsDrawnPieceByPiece)
{
    REQUIRE_GL();
    Engine* pEngine = Engine::Instance();
    ASSERT_TRUE(pEngine->LoadFont());
    ASSERT_TRUE(pEngine->GetKeymap()->Load(pEngine->GetConfigValue("keymapfile")));
    KeymapPrinter printer;
    ASSERT_TRUE(printer.Init());
    printer.SetEffect(0);
    TexturedQuad key, buttonA, buttonB;
    ASSERT_TRUE(key.Load(pEngine->GetConfigValue("button"), pEngine->GetConfigValue("button_alpha")));
    ASSERT_TRUE(buttonA.Load(pEngine->GetConfigValue("joy_a"), pEngine->GetConfigValue("joy_a_alpha")));
    ASSERT_TRUE(buttonB.Load(pEngine->GetConfigValue("joy_b"), pEngine->GetConfigValue("joy_b_alpha")));
    File keys;
    ASSERT_TRUE(keys.OpenRead(LanguageFileName(pEngine->GetConfigValue("keys_text"))));
    TextLeaf captions[5];
    for (TextLeaf& caption : captions)
    {
        ASSERT_TRUE(caption.Load(&keys));
    }
    TextWriter* pWriter = pEngine->GetTextWriter();

    // The keyboard: each key's cap tinted, its letter on it.
    GameOverlayView(0.3f, 0.6f, 0.2f);
    for (const ShownKey& k : KEY_HELP_KEYS)
    {
        pEngine->PushColour(k.r, k.g, k.b, 1);
        key.Draw(k.row, k.column, k.row + 1, k.column + 1);
        pEngine->PopColour();
        const float shade = k.dark ? 0.0f : 1.0f;
        pEngine->PushColour(shade, shade, shade, 1);
        const char c = pEngine->GetKeymap()->GetChar(k.function);
        const char text[2] = {c, 0};
        pWriter->PrintNoBlend(k.column + 0.25f - 0.5f * pWriter->GetCharacterWidth(c), k.row, text);
        pEngine->PopColour();
    }
    captions[0].Draw();
    captions[1].Draw();
    glPushMatrix();
    glScalef(0.7f, 0.7f, 0.7f);
    captions[2].Draw();
    glPopMatrix();
    const std::vector<unsigned char> pieceByPiece = GlContext::ReadWindow();
    GameOverlayView(0.3f, 0.6f, 0.2f);
    const std::vector<unsigned char> background = GlContext::ReadWindow();
    printer.Draw(20, 0.5f);
    EXPECT_TRUE(pieceByPiece == GlContext::ReadWindow());
    EXPECT_FALSE(pieceByPiece == background);
    SaveWindowPicture("key-help");

    // The joystick: button A, button B, their captions.
    GameOverlayView(0.3f, 0.6f, 0.2f);
    buttonA.Draw(0.5f, 21.5f, 2, 23);
    buttonB.Draw(2, 23, 3.5f, 24.5f);
    captions[3].Draw();
    captions[4].Draw();
    const std::vector<unsigned char> joystickPieceByPiece = GlContext::ReadWindow();
    GameOverlayView(0.3f, 0.6f, 0.2f);
    printer.SetMode(KeymapPrinter::JOYSTICK);
    printer.Draw(20, 0.5f);
    EXPECT_TRUE(joystickPieceByPiece == GlContext::ReadWindow());
}

// Letters face up, wound so that back-face culling keeps their visible side:
// stood up by the text node they face the viewer, seen from behind they
// vanish.
TEST_F(TextData, LettersShowTheirFaceAndHideTheirBack)
{
    REQUIRE_GL();
    LeafRenderOpenGL renderer;
    ScopedValue<LeafRenderer*> drawWith(&LeafData::s_pLeafRenderer, &renderer);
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
