#include "scene/Menu.h"

#include "engine/ConfigHack.h"
#include "engine/Engine.h"
#include "scene/Number.h"
#include "scene/TextFactory.h"
#include "scene/TextLeaf.h"
#include "scene/TextMenu.h"
#include "scene/LeafData.h"
#include "scene/LeafRenderer.h"
#include "support/GlContext.h"
#include "support/LetterFiles.h"
#include "support/ReportCapture.h"
#include "support/ScopedValue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

// A menu of n items that records, for each item drawn, where and in which
// colour it was drawn.
class RecordingMenu : public Menu
{
public:
    explicit RecordingMenu(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            AddEnabledFlag();
        }
        m_size = n;
    }
    int Size() const override { return m_size; }
    void DrawItem(int i) override { Record(i, false); }
    void PickDrawItem(int i) override { Record(i, true); }

    struct Drawn
    {
        int item;
        bool picked;
        float x, y;
        float colour[4];
    };
    std::vector<Drawn> drawn;

private:
    void Record(int i, bool picked)
    {
        Drawn d = {i, picked, 0, 0, {0, 0, 0, 0}};
        float m[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, m);
        d.x = m[12];
        d.y = m[13];
        glGetFloatv(GL_CURRENT_COLOR, d.colour);
        drawn.push_back(d);
    }
    int m_size;
};

struct Window
{
    int selected, top;
    float menuTop;
};

// A view of 40 pixels a unit, the origin in the middle of the window,
// cleared to the colour.
void PixelView(float grey)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-8, 8, -6, 6, -20, 20);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(grey, grey, grey, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

GlContext::Rgb At(float x, float y)
{
    return GlContext::ReadPixel(static_cast<int>((x + 8) * 40), static_cast<int>((y + 6) * 40));
}

void ExpectWindow(const Menu& menu, const Window& w, const std::string& when)
{
    EXPECT_EQ(w.selected, menu.Choose()) << when;
    EXPECT_EQ(w.top, menu.GetTop()) << when;
    EXPECT_FLOAT_EQ(w.menuTop, menu.GetMenuTop()) << when;
}

class TextMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ConfigHack();
        Singleton<SingleTextFactory>::Instance()->Init();
        for (char c : std::string("abc"))
        {
            WriteSquareLetter(m_files, c, 0.8f, 0.8f);
        }
    }

    SceneFiles m_files;
};

} // namespace

TEST(MenuTest, TheWindowOfFiveFollowsTheSelection)
{
    RecordingMenu menu(10);
    ExpectWindow(menu, {0, 0, 0}, "at first");
    const Window afterNext[] = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 1, 2},
                                {6, 2, 4}, {7, 3, 6}, {8, 4, 8}, {9, 5, 10}};
    for (int press = 0; press < 9; ++press)
    {
        menu.Next();
        ExpectWindow(menu, afterNext[press], "after Next " + std::to_string(press + 1));
    }
    menu.Next();
    ExpectWindow(menu, {9, 5, 10}, "Next on the last item");

    for (int press = 0; press < 4; ++press)
    {
        menu.Previous();
    }
    ExpectWindow(menu, {5, 5, 10}, "back to the window's top");
    menu.Previous();
    ExpectWindow(menu, {4, 4, 8}, "one above the window");
    for (int press = 0; press < 5; ++press)
    {
        menu.Previous();
    }
    ExpectWindow(menu, {0, 0, 0}, "Previous on the first item");
}

TEST(MenuTest, SelectingJumpsTheWindowAndIndicesOutsideTheItemsAreIgnored)
{
    RecordingMenu menu(10);
    menu.SetSelected(7);
    ExpectWindow(menu, {7, 3, 6}, "SetSelected(7)");
    menu.SetSelected(0);
    ExpectWindow(menu, {0, 0, 0}, "SetSelected(0)");

    for (int bad : {-1, 10, 1000})
    {
        menu.SetSelected(bad);
        ExpectWindow(menu, {0, 0, 0}, "SetSelected(" + std::to_string(bad) + ")");
        menu.SetEnabled(bad, false);
        EXPECT_FALSE(menu.IsEnabled(bad));
        EXPECT_FALSE(menu.GetItem(bad));
    }
    EXPECT_TRUE(menu.IsEnabled(9));
    menu.SetEnabled(9, false);
    EXPECT_FALSE(menu.IsEnabled(9));
    menu.EnableAll(true);
    EXPECT_TRUE(menu.IsEnabled(9));

    RecordingMenu empty(0);
    empty.Next();
    empty.Previous();
    empty.SetSelected(0);
    ExpectWindow(empty, {0, 0, 0}, "an empty menu");
}

TEST(MenuTest, ItemsAreDrawnTwoApartInTheirSelectionColourDimmedWhenDisabled)
{
    REQUIRE_GL();
    RecordingMenu menu(3);
    menu.SetSelected(1);
    menu.SetEnabled(2, false);
    menu.SetMenuTop(2);
    glColor4f(1, 1, 1, 1);
    menu.Draw();
    ASSERT_EQ(3u, menu.drawn.size());
    const float expected[3][5] = {
        // y, r, g, b, a
        {2, 0, 0, 0, 1},
        {0, 1, 1, 1, 1},   // selected
        {-2, 0, 0, 0, 0.3f}, // disabled
    };
    for (int i = 0; i < 3; ++i)
    {
        const RecordingMenu::Drawn& d = menu.drawn[i];
        EXPECT_EQ(i, d.item);
        EXPECT_FALSE(d.picked);
        EXPECT_FLOAT_EQ(0, d.x);
        EXPECT_FLOAT_EQ(expected[i][0], d.y) << "item " << i;
        for (int k = 0; k < 4; ++k)
        {
            EXPECT_FLOAT_EQ(expected[i][k + 1], d.colour[k]) << "item " << i << " component " << k;
        }
    }

    // Side by side, shifted left by the menu top; picking draws the boxes.
    menu.drawn.clear();
    menu.SetVertical(false);
    menu.SetPickMode(true);
    menu.Draw();
    ASSERT_EQ(3u, menu.drawn.size());
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_TRUE(menu.drawn[i].picked);
        EXPECT_FLOAT_EQ(-2.0f + 2.0f * i, menu.drawn[i].x);
        EXPECT_FLOAT_EQ(0, menu.drawn[i].y);
    }
}

TEST_F(TextMenuTest, ItemsComeFromTheLanguageTextFileAndAreAppended)
{
    m_files.Write("test.menu", "1\n3\nitems.txt\n");
    m_files.Write("english-items.txt", "1\na b\nba\n  cab  \n");
    TextMenu menu;
    ASSERT_TRUE(menu.Load("test.menu"));
    ASSERT_EQ(3, menu.Size());
    const char* texts[] = {"a b", "ba", "cab"};
    for (int i = 0; i < 3; ++i)
    {
        Text3dLeaf* pItem = dynamic_cast<Text3dLeaf*>(menu.GetItem(i).GetPtr());
        ASSERT_TRUE(pItem);
        EXPECT_EQ(texts[i], pItem->GetText());
        EXPECT_TRUE(menu.IsEnabled(i));
    }
    EXPECT_EQ(3 * 2, menu.GetItem(2)->GetNumberOfPolygons()); // "cab": three letters

    ASSERT_TRUE(menu.Load("test.menu"));
    EXPECT_EQ(6, menu.Size());
    EXPECT_EQ(6, menu.AddItem(SharedPtr<SolidComponent>(new Text3dLeaf("c"))));
    EXPECT_TRUE(menu.IsEnabled(6));
}

TEST_F(TextMenuTest, EachFaultOfTheFilesIsReported)
{
    struct Case
    {
        const char* menuFile;
        const char* message;
    } cases[] = {
        {0, "Couldn't open menu file."},
        {"1\n", "Expected number of menu items."},
        {"1\n2\n", "Expected menu text filename."},
        {"1\n2\nnone.txt\n", "Couldn't open menu text file."},
    };
    for (const Case& c : cases)
    {
        if (c.menuFile)
        {
            m_files.Write("bad.menu", c.menuFile);
        }
        ReportCapture reports;
        TextMenu menu;
        EXPECT_FALSE(menu.Load(c.menuFile ? "bad.menu" : "missing.menu")) << c.message;
        EXPECT_TRUE(reports.Has(c.message)) << c.message;
    }

    // Fewer lines than items: the lines there are stay.
    m_files.Write("short.menu", "1\n4\nshort.txt\n");
    m_files.Write("english-short.txt", "1\nab\nba\n");
    ReportCapture reports;
    TextMenu menu;
    EXPECT_FALSE(menu.Load("short.menu"));
    EXPECT_EQ(2, menu.Size());
    ASSERT_EQ(4u, reports.Lines().size());
    EXPECT_EQ("Expected text.", reports.Lines()[1]);
    EXPECT_EQ("Failed to load menu text.", reports.Lines()[3]);
}

// One frame as the pause screen draws it, over a grey background with the
// engine's blending: a menu of three one-letter items "a", "b", "c" (the
// middle one selected, the last disabled) and beneath it the number 305,
// centred.  The letters are squares 0.8 on a side, so every pixel checked
// lies well inside or well outside one.
TEST_F(TextMenuTest, FrameShowsTheSelectionTheDimmedItemAndACentredNumber)
{
    REQUIRE_GL();
    LeafRenderOpenGL renderer; // before loading: it compiles the meshes
    ScopedValue<LeafRenderer*> drawWith(&LeafData::s_pLeafRenderer, &renderer);
    // Digit d: a square 0.6 wide and 0.2 + 0.1 d high.
    for (int d = 0; d < 10; ++d)
    {
        WriteSquareLetter(m_files, static_cast<char>('0' + d), 0.6f, 0.2f + 0.1f * d);
    }
    ASSERT_TRUE(Number3d::Init());
    m_files.Write("frame.menu", "1\n3\nframe.txt\n");
    m_files.Write("english-frame.txt", "1\na\nb\nc\n");
    TextMenu menu;
    ASSERT_TRUE(menu.Load("frame.menu")); // colours: a yellow, b cyan, c green
    menu.SetSelected(1);
    menu.SetEnabled(2, false);
    Number3d number;
    number.SetNumber(305);

    PixelView(0.5f);
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    glPushMatrix();
    glTranslatef(0, 2, 0); // items at y = 2, 0 and -2, each letter 0.8 high
    menu.Draw();
    glPopMatrix();
    glPushMatrix();
    glTranslatef(0, -4, 0);
    number.Draw();
    glPopMatrix();
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);

    // Item 0, enabled and not selected: black.
    GlContext::Rgb item0 = At(0, 2.4f);
    EXPECT_LT(item0.r + item0.g + item0.b, 10);
    // Item 1, selected: its own colour, cyan.
    GlContext::Rgb item1 = At(0, 0.4f);
    EXPECT_LT(item1.r, 10);
    EXPECT_GT(item1.g, 245);
    EXPECT_GT(item1.b, 245);
    // Item 2, disabled: black at 0.3 over the grey, 0.5 * 0.7.
    GlContext::Rgb item2 = At(0, -1.6f);
    EXPECT_NEAR(89, item2.r, 3);
    EXPECT_NEAR(89, item2.g, 3);
    // Beside the letters and between the items: the background.
    EXPECT_NEAR(128, At(0.6f, 0.4f).g, 2);
    EXPECT_NEAR(128, At(0, 1.2f).g, 2);

    // The number: digits at -1, 0 and 1, each 0.6 wide, standing on y = -4.5;
    // 3 is 0.5 high, 0 is 0.2 and 5 is 0.7.
    auto lit = [](float x, float y) { return At(x, y).r > 200; };
    EXPECT_TRUE(lit(-0.7f, -4.1f));
    EXPECT_FALSE(lit(-0.7f, -3.9f));
    EXPECT_TRUE(lit(0.3f, -4.4f));
    EXPECT_FALSE(lit(0.3f, -4.2f));
    EXPECT_TRUE(lit(1.3f, -3.9f));
    EXPECT_FALSE(lit(1.3f, -3.7f));
    EXPECT_FALSE(lit(-0.2f, -4.1f)); // the gap between 3 and 0
    EXPECT_FALSE(lit(1.8f, -4.1f));  // right of 5
}

// Picking draws each text item as a solid block around its letters, where
// the letters themselves would be drawn.
TEST_F(TextMenuTest, PickModeDrawsABlockAroundEachTextItem)
{
    REQUIRE_GL();
    TextMenu menu;
    menu.AddItem(SharedPtr<SolidComponent>(new Text3dLeaf("ab"))); // x -0.8 .. 0.8, y 0 .. 0.8
    menu.SetPickMode(true);

    PixelView(0);
    menu.Draw(); // the selected item: white
    EXPECT_EQ(255, At(-0.6f, 0.4f).r);
    EXPECT_EQ(255, At(0.6f, 0.6f).r);
    EXPECT_EQ(0, At(1.0f, 0.4f).r);
    EXPECT_EQ(0, At(0, 1.0f).r);
    EXPECT_EQ(0, At(0, -0.2f).r);
}
