#include "world/CaptionBox.h"

#include "foundation/File.h"
#include "support/FileRoot.h"
#include "support/GlContext.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

using namespace Trevalder;

namespace
{

class CaptionBoxTest : public FileRootTest
{
protected:
    // Loads a caption file of x, y, width, height and text.
    bool LoadCaption(CaptionBox* pBox, const std::string& numbers)
    {
        m_dir.Write("caption.txt", "1\n" + numbers + "A caption\n");
        File file;
        return file.OpenRead("caption.txt") && pBox->Load(&file);
    }
};

// The box's far edges are its position plus its size: a file may give any
// int, and the sums are made without overflow (the sanitizer build stops
// the test on a signed overflow).
TEST_F(CaptionBoxTest, AnyPositionAndSizeFromTheFileLoadAndDraw)
{
    REQUIRE_GL();
    const struct
    {
        int x, y, width, height;
    } boxes[] = {
        {3, 12, 19, 2},                       // the data set's caption
        {0, INT_MAX, 10, INT_MAX},            // y + height above the largest int
        {INT_MAX, 0, 1, 2},                   // x + width above it
        {INT_MIN, INT_MIN, -1, INT_MIN},      // both below the smallest
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, // both above
    };
    for (const auto& b : boxes)
    {
        const std::string numbers = std::to_string(b.x) + "\n" + std::to_string(b.y) + "\n" + std::to_string(b.width) +
                                    "\n" + std::to_string(b.height) + "\n";
        ReportCapture reports;
        CaptionBox box;
        ASSERT_TRUE(LoadCaption(&box, numbers)) << numbers;
        EXPECT_EQ(box.GetX(), b.x);
        EXPECT_EQ(box.GetY(), b.y);
        EXPECT_EQ(box.GetWidth(), b.width);
        EXPECT_EQ(box.GetHeight(), b.height);
        EXPECT_EQ(box.GetText(), "A caption");
        box.Draw();
        EXPECT_TRUE(reports.Lines().empty()) << numbers;
    }
}

} // namespace
