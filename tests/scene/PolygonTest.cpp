#include "scene/Polygon.h"

#include "foundation/File.h"
#include "foundation/Matrix.h"
#include "scene/PolyLoader.h"
#include "support/LeafFiles.h"
#include "support/ReportCapture.h"
#include "support/GlContext.h"
#include "world/HeightServer.h"

#include <gtest/gtest.h>

using namespace Trevalder;

namespace
{

// Reads one polygon record from a file of the given version.
bool ReadRecord(const SceneFiles& files, int version, const std::string& record, bool texCoords,
                Polygon* pPolygon)
{
    files.Write("record.txt", std::to_string(version) + "\n" + record);
    File file(true, true);
    EXPECT_TRUE(file.OpenRead("record.txt"));
    return pPolygon->Load(&file, texCoords);
}

} // namespace

TEST(Polygon, RecordFormsByVersion)
{
    SceneFiles files;
    struct Case
    {
        int version;
        std::string record;
        bool texCoords;
        bool ok;
        int vertices;
        int texVertices;
        const char* lastMessage;
    } cases[] = {
        {7, "3\n0\n0\n0\n1\n0\n0\n0\n0\n1\n", false, true, 3, 0, ""},
        {7, "3\n0\n0\n0\n0\n0\n1\n0\n0\n1\n0\n0\n0\n1\n0\n1\n", true, true, 3, 3, ""},
        {7, "4\n", false, false, 0, 0, "Bad number of vertices, only 3 is ok"},
        {7, "2\n", false, false, 0, 0, "Bad number of vertices."},
        {7, "", false, false, 0, 0, "Expected number of vertices."},
        {7, "3\n0\n0\n0\n0\n", true, false, 0, 0, "Expected texture t-coord"},
        {7, "3\n0\n0\n0\n", true, false, 0, 0, "Expected texture s-coord"},
        // Old records: flag, [ignore-height,] normal flag, count, corners with s, t.
        {6, "0\n0\n0\n5\n" + std::string(25, '0'), false, false, 0, 0, ""}, // filled below
        {3, "0\n0\n3\n0\n0\n0\n0\n0\n1\n0\n0\n1\n0\n0\n0\n1\n0\n1\n", false, true, 3, 3, ""},
        {4, "0\n0\n3\n", false, false, 0, 0, "Expected number of vertices."}, // the extra flag line
        {6, "0\n0\n0\n2\n", false, false, 0, 0, "Bad number of vertices."},
        {6, "", false, false, 0, 0, "Expected texture/colour flag."},
        {6, "0\n", false, false, 0, 0, "Expected ignore height flag."},
        {6, "0\n0\n", false, false, 0, 0, "Expected normal flag."},
    };
    // Five corners of an old record, each x, y, z, s, t.
    std::string five;
    for (int i = 0; i < 25; ++i)
    {
        five += std::to_string(i % 5 == 0 ? i / 5 : 0) + "\n";
    }
    cases[7].record = "0\n0\n0\n5\n" + five;
    cases[7].ok = true;
    cases[7].vertices = 5;
    cases[7].texVertices = 5;

    for (const Case& c : cases)
    {
        Polygon polygon;
        ReportCapture capture;
        EXPECT_EQ(ReadRecord(files, c.version, c.record, c.texCoords, &polygon), c.ok)
            << c.version << ": " << c.record;
        EXPECT_EQ(polygon.GetNumVertices(), c.vertices) << c.record;
        EXPECT_EQ(polygon.GetNumTexVertices(), c.texVertices) << c.record;
        if (!c.ok)
        {
            ASSERT_FALSE(capture.Lines().empty());
            EXPECT_EQ(capture.Lines().back(), c.lastMessage) << c.version << ": " << c.record;
        }
    }
}

// An old record's texture block is read and dropped, whether or not the
// picture it names can be had.
TEST(Polygon, OldRecordTextureBlockIsSkipped)
{
    REQUIRE_GL();
    SceneFiles files;
    Polygon polygon;
    ReportCapture capture;
    EXPECT_TRUE(ReadRecord(files, 6, "1\nmissing.bmp\n0\n17\n0\n0\n3\n0\n0\n0\n0\n0\n1\n0\n0\n1\n0\n0\n0\n1\n0\n1\n",
                           false, &polygon));
    EXPECT_EQ(polygon.GetNumVertices(), 3);
}

TEST(Polygon, PerpendicularNormalsFollowTheCornerOrder)
{
    Polygon down;
    down.AddVertex(SceneVertex(0, 0, 0));
    down.AddVertex(SceneVertex(1, 0, 0));
    down.AddVertex(SceneVertex(0, 0, 1));
    down.SetPerpendicularNormals();
    Polygon up;
    up.AddVertex(SceneVertex(0, 0, 0));
    up.AddVertex(SceneVertex(0, 0, 1));
    up.AddVertex(SceneVertex(1, 0, 0));
    up.SetPerpendicularNormals();
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_FLOAT_EQ(down.GetVertex(i).GetNormal().y, -1.0f);
        EXPECT_FLOAT_EQ(up.GetVertex(i).GetNormal().y, 1.0f);
    }
    Polygon two;
    two.AddVertex(SceneVertex(0, 0, 0));
    two.AddVertex(SceneVertex(1, 0, 0));
    two.SetPerpendicularNormals(); // too few corners: nothing, no fault
    EXPECT_FLOAT_EQ(two.GetVertex(0).GetNormal().y, 0.0f);

    up.InsertVertex(SceneVertex(9, 9, 9), 1);
    EXPECT_FLOAT_EQ(up.GetVertex(1).x, 9.0f);
    EXPECT_FLOAT_EQ(up.GetVertex(2).z, 1.0f);
}

// An old record may have more than three corners: the whole polygon
// collides, not just its first triangle, and nothing is written past the
// three corners of a triangle.
TEST(Polygon, ManyCornersEnterTheHeightServerAsAFan)
{
    Polygon square;
    square.AddVertex(SceneVertex(0, 0, 0));
    square.AddVertex(SceneVertex(0, 0, 2));
    square.AddVertex(SceneVertex(2, 0, 2));
    square.AddVertex(SceneVertex(2, 0, 0));
    square.AddVertex(SceneVertex(1, 0, -1));
    Matrix lift;
    lift.translate(0, 3, 0);
    HeightServer hs;
    square.StoreAbsoluteCoords(lift, &hs);
    EXPECT_EQ(hs.GetNumHeightPolys(), 3);
    EXPECT_FLOAT_EQ(square.GetVertex(4).GetAbsolute().y, 3.0f);
    // Points in the first, the second and the last triangle all find ground.
    for (float x : {0.2f, 1.8f})
    {
        for (float z : {1.8f, 0.2f})
        {
            const HeightPoly* p = hs.GetHeightPoly(x, 5, z);
            ASSERT_NE(p, nullptr) << x << " " << z;
            EXPECT_FLOAT_EQ(p->GetY(x, z), 3.0f);
        }
    }
    EXPECT_NE(hs.GetHeightPoly(1, 5, -0.5f), nullptr);
    EXPECT_FLOAT_EQ(hs.GetBoundingBox().zmin, -1.0f);
}
