// The contact sheet of the built data set: it finds the scenes and
// characters of the archive and the overlay of play, and every tile shows
// its subject.
#include "contactsheet/ContactSheet.h"

#include "foundation/File.h"
#include "foundation/FileImplGlue.h"
#include "scene/LeafData.h"
#include "scene/LeafServer.h"
#include "scene/Polygon.h"
#include "support/GlContext.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace Trevalder;

namespace
{

class ContactSheetTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        LeafServer::Instance()->Clear();
        FileImplGlue::CloseGlueFile();
        File::s_root.clear();
        LeafData::s_pLeafRenderer = 0;
        Polygon::s_polyDrawer = 0;
        Polygon::s_polyLoader = 0;
    }

    static bool Has(const std::vector<ContactSheet::Subject>& subjects, const std::string& name)
    {
        return std::any_of(subjects.begin(), subjects.end(),
                           [&](const ContactSheet::Subject& s) { return s.name == name; });
    }
};

} // namespace

TEST_F(ContactSheetTest, EveryTileOfTheDataSetShowsItsSubject)
{
    REQUIRE_GL();
    ReportCapture capture;
    ASSERT_TRUE(ContactSheet::Prepare(std::string(VORN_BUILD_DIR) + "/data.glue"));
    std::vector<ContactSheet::Subject> subjects = ContactSheet::FindSubjects();
    for (const char* name : {"crate.comp", "ramp.comp", "shed.comp", "trunk1.comp", "leaves2.comp", "bonus.comp",
                             "player", "stupid", "cat", "fox", "bird", "powertimer.txt", "levels2.txt"})
    {
        EXPECT_TRUE(Has(subjects, name)) << name;
    }
    // Parts inside folders are drawn as part of their scenes, not alone.
    EXPECT_FALSE(Has(subjects, "world/crate.leaf"));
    // The generated levels, labelled as the game announces them: the level
    // of id 0 is "level  1".
    std::vector<std::pair<std::string, int>> levels;
    for (const ContactSheet::Subject& subject : subjects)
    {
        if (subject.kind == ContactSheet::Subject::LEVEL)
        {
            levels.push_back({subject.label, subject.level});
        }
    }
    EXPECT_EQ(levels, (std::vector<std::pair<std::string, int>>{{"level  1", 0}, {"level  2", 1}, {"level  3", 2}}));

    std::vector<RgbImage> tiles;
    for (const ContactSheet::Subject& subject : subjects)
    {
        RgbImage tile(0, 0);
        EXPECT_TRUE(ContactSheet::RenderTile(subject, &tile)) << subject.label;
        EXPECT_FALSE(ContactSheet::IsEmpty(tile)) << subject.label;
        tiles.push_back(tile);
    }
    EXPECT_TRUE(capture.Lines().empty()) << capture.Lines().front();
    RgbImage sheet = ContactSheet::Assemble(tiles);
    int rows = (static_cast<int>(tiles.size()) + ContactSheet::COLUMNS - 1) / ContactSheet::COLUMNS;
    EXPECT_GT(sheet.height, rows * ContactSheet::TILE_HEIGHT);
}

// A subject that cannot be loaded leaves its tile empty but for its label,
// and the emptiness test sees it.
TEST_F(ContactSheetTest, AMissingSubjectLeavesAnEmptyTile)
{
    REQUIRE_GL();
    ASSERT_TRUE(ContactSheet::Prepare(std::string(VORN_BUILD_DIR) + "/data.glue"));
    ReportCapture capture;
    ContactSheet::Subject missing = {ContactSheet::Subject::SCENE, "nothing.comp", "nothing.comp", 0, 0};
    RgbImage tile(0, 0);
    EXPECT_FALSE(ContactSheet::RenderTile(missing, &tile));
    EXPECT_TRUE(ContactSheet::IsEmpty(tile));
    EXPECT_TRUE(capture.Has("Failed to load component: nothing.comp"));
}
