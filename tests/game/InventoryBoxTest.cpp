/*
 * Checks that the inventory box fails to initialise with a missing picture and, given an 8 × 8
 * yellow picture with an opaque alpha, draws four cells over a blue clear.
 */
#include "game/InventoryBox.h"

#include "engine/ConfigHack.h"
#include "engine/Engine.h"
#include "support/GlContext.h"
#include "support/OverlayView.h"
#include "support/SavedPicture.h"
#include "support/LeafFiles.h"
#include "support/TestBitmap.h"

#include <gtest/gtest.h>

using namespace Trevalder;

// Three cells in a column and one to the right of the lowest, in the
// colour of the "box" picture; elsewhere the background shows.
TEST(InventoryBox, DrawsItsFourCells)
{
    REQUIRE_GL();
    ConfigHack();
    SceneFiles files;
    files.Write("cell.bmp", TestBitmap(8, 8, TestRgb{255, 255, 0}));
    files.Write("cell_a.bmp", TestBitmap(8, 8, TestRgb{255, 255, 255}));
    Engine* pEngine = Engine::Instance();
    InventoryBox box;
    pEngine->SetConfigValue("box", "nothing.bmp");
    // The "box" picture named in the configuration does not exist, so Init fails.
    EXPECT_FALSE(box.Init());
    pEngine->SetConfigValue("box", "cell.bmp");
    pEngine->SetConfigValue("box_alpha", "cell_a.bmp");
    ASSERT_TRUE(box.Init());

    OverlayView();
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor4f(1, 1, 1, 1);
    box.Draw();
    SaveWindowPicture("inventory_box");

    // A cell pixel is yellow: red and green above 200, blue below 50. The blue background fails
    // this test.
    auto isCell = [](float column, float row) {
        GlContext::Rgb p = CellPixel(column, row);
        return p.r > 200 && p.g > 200 && p.b < 50;
    };
    const struct
    {
        float column, row;
        bool cell;
    } points[] = {
        {2.5f, 2, true}, {2.5f, 6, true}, {2.5f, 10, true}, {6, 10, true},
        {6, 2, false},   {6, 6, false},   {0.5f, 6, false}, {2.5f, 12.5f, false}, {8.5f, 10, false},
    };
    for (const auto& p : points)
    {
        EXPECT_EQ(p.cell, isCell(p.column, p.row)) << p.column << ", " << p.row;
    }
}
