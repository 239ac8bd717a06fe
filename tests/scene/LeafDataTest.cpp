/*
 * Tests loading leaf mesh files through the LeafServer singleton. Each test writes text into a
 * SceneFiles scratch area, asks the server for a mesh by file name, and checks the polygons, flags
 * and normals of what comes back. A ReportCapture catches the messages the loader reports. Within
 * a test, a second Get of a name that loaded returns the same mesh, while a name that failed can
 * be loaded again once its file is mended. The last tests call CreateDisplayList, AddPolygon and
 * DeletePolygon on meshes directly.
 */
#include "scene/LeafData.h"

#include "foundation/File.h"
#include "scene/LeafServer.h"
#include "scene/Polygon.h"
#include "support/LeafFiles.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Trevalder;

namespace
{

// Three corners in the plane at height y; each corner starts with its x, y, z position.
// Triangle(1) gives a second triangle one unit above the default one, sharing no corner with it.
TestFace Triangle(float y = 0)
{
    return TestFace{{0, y, 0, 0, 0}, {0, y, 1, 0, 1}, {1, y, 0, 1, 0}};
}

// A five-cornered face, used to show that old-format records keep faces of more than three
// corners, while a v7 file with such a face is refused.
TestFace Pentagon()
{
    return TestFace{{0, 0, 0, 0, 0}, {0, 0, 2, 0, 1}, {1, 0, 3, 0.5f, 1}, {2, 0, 2, 1, 1}, {2, 0, 0, 1, 0}};
}

} // namespace

TEST(LeafData, EveryFileVersionLoads)
{
    SceneFiles files;
    struct Case
    {
        const char* name;
        std::string text;
        int polygons;
        bool solid;
        bool visible;
        // Whether a texture method object is attached after loading; only the old-format cases
        // expect none.
        bool hasMethod;
    } cases[] = {
        {"v3.leaf", OldLeafFile(3, {Triangle(), Pentagon()}), 2, true, true, false},
        {"v6.leaf", OldLeafFile(6, {Pentagon()}), 1, true, true, false},
        {"v7.leaf", LeafFile(7, "4", 2, {Triangle()}, false), 1, true, true, true},
        {"v8.leaf", LeafFile(8, "4", 2, {Triangle()}, false, 0), 1, false, true, true},
        {"v8solid.leaf", LeafFile(8, "4", 2, {Triangle()}, false, 1), 1, true, true, true},
        {"v11.leaf", LeafFile(11, "4", 2, {Triangle()}, false, 1, 0), 1, true, false, true},
        {"v12.leaf", LeafFile(12, "4", 1, {Triangle(), Triangle(1)}, false, 7, 1), 2, false, true, true},
    };
    for (const Case& c : cases)
    {
        files.Write(c.name, c.text);
        // The capture starts after the write, so only lines reported during this Get are checked,
        // and the loader must report nothing for any supported version.
        ReportCapture capture;
        LeafData* pMesh = LeafServer::Instance()->Get(c.name);
        ASSERT_NE(pMesh, nullptr) << c.name;
        EXPECT_TRUE(capture.Lines().empty()) << c.name;
        EXPECT_EQ(pMesh->GetNumPolygons(), c.polygons) << c.name;
        EXPECT_EQ(pMesh->IsSolid(), c.solid) << c.name;
        EXPECT_EQ(pMesh->IsVisible(), c.visible) << c.name;
        EXPECT_EQ(pMesh->GetTextureMethod() != nullptr, c.hasMethod) << c.name;
    }
    // Old records keep every corner and their texture coordinates.
    LeafData* pOld = LeafServer::Instance()->Get("v6.leaf");
    EXPECT_EQ(pOld->GetPolygon(0)->GetNumVertices(), 5);
    EXPECT_EQ(pOld->GetPolygon(0)->GetNumTexVertices(), 5);
    // The third LeafFile argument is the normal flag: 1 selects smooth normals (the v12 case), 2
    // selects flat ones and 3 is refused. The v6 record loads with smooth normals off.
    EXPECT_FALSE(pOld->IsSmoothNormals());
    EXPECT_TRUE(LeafServer::Instance()->Get("v12.leaf")->IsSmoothNormals());
}

// Each broken file must fail to load and report exactly its listed messages in that order; the
// control case must load and report nothing.
TEST(LeafData, BadFilesReportInOrder)
{
    SceneFiles files;
    std::vector<TestFace> one = {Triangle()};
    // Appending a copy of the first corner gives the face one more corner than the square's first
    // face has, which a v7 file refuses.
    TestFace quad = UpFacingSquare(0, 1, 0, 0, 1)[0];
    quad.push_back(quad[0]);
    struct Case
    {
        std::string text;
        std::vector<std::string> messages; // the file's own messages, prefixes left out
    } cases[] = {
        {LeafFile(7, "4", 3, one, false), {"Bad normal flag.", "Expected normals flag."}},
        {"7\n4\n",
         {"Unexpected end of file, wanted integer.", "Expected smooth/perpendicular normal flag.",
          "Expected normals flag."}},
        {"7\n9\n2\n", {"Bad leaf texture method flag.", "Failed to load texture."}},
        {"7\n4\n2\n", {"Unexpected end of file, wanted integer.", "Expected number of polygons."}},
        {LeafFile(7, "4", 2, {quad}, false), {"Bad number of vertices, only 3 is ok"}},
        {LeafFile(7, "4", 2, one, false), {}}, // fine: the control case
        {LeafFile(8, "4", 2, one, false).substr(0, LeafFile(8, "4", 2, one, false).size() - 2),
         {"Unexpected end of file, wanted integer.", "Expected solidity flag."}},
        {LeafFile(11, "4", 2, one, false, 1).substr(0, LeafFile(11, "4", 2, one, false, 1).size() - 2),
         {"Unexpected end of file, wanted integer.", "Expected visibility flag."}},
        {"7\n4\n2\n1\n3\n0\n0\n0\n0\n0\n1\n1\n0\n", {"Expected vertex Z."}},
    };
    // Numbered names give every case its own file, so no earlier load of the same name affects it.
    int n = 0;
    for (const Case& c : cases)
    {
        std::string name = "bad" + std::to_string(n++) + ".leaf";
        files.Write(name, c.text);
        ReportCapture capture;
        LeafData* pMesh = LeafServer::Instance()->Get(name);
        // A load fails exactly when messages are expected, so the control case, whose list is
        // empty, must return a mesh.
        EXPECT_EQ(pMesh == nullptr, !c.messages.empty()) << name;
        std::vector<std::string> own;
        for (const std::string& line : capture.Lines())
        {
            // Location lines have the form "name, Line N: ", as the missing file below shows;
            // dropping them leaves only the loader's own messages.
            if (line.find(", Line ") == std::string::npos)
            {
                own.push_back(line);
            }
        }
        EXPECT_EQ(own, c.messages) << name;
    }
    // A failed name is not remembered: mended, it loads.
    files.Write("bad0.leaf", LeafFile(7, "4", 2, one, false));
    EXPECT_NE(LeafServer::Instance()->Get("bad0.leaf"), nullptr);

    ReportCapture capture;
    EXPECT_EQ(LeafServer::Instance()->Get("absent.leaf"), nullptr);
    EXPECT_EQ(capture.Lines(), (std::vector<std::string>{"absent.leaf, Line 0: ", "Couldn't open file."}));
}

TEST(LeafData, OneMeshPerFileName)
{
    SceneFiles files;
    files.Write("crate.leaf", LeafFile(7, "4", 2, {Triangle()}, false));
    LeafData* pFirst = LeafServer::Instance()->Get("crate.leaf");
    // The file is read once: changing it afterwards changes nothing.
    files.Write("crate.leaf", LeafFile(7, "4", 2, {Triangle(), Triangle(1)}, false));
    LeafData* pSecond = LeafServer::Instance()->Get("crate.leaf");
    // The same pointer and one polygon show that the second Get was served from the cache. After
    // this test's loads the server counts one mesh.
    EXPECT_EQ(pFirst, pSecond);
    EXPECT_EQ(pSecond->GetNumPolygons(), 1);
    EXPECT_EQ(LeafServer::Instance()->GetNumMeshes(), 1);
}

// Swapping two corners reverses the winding, so the flat normal (flag 2) must flip from -y on the
// first polygon to +y on the reversed copy, at every corner.
TEST(LeafData, FlatNormalsFollowTheWinding)
{
    SceneFiles files;
    TestFace reversed = DownFacingTriangle();
    std::swap(reversed[1], reversed[2]);
    files.Write("flat.leaf", LeafFile(7, "4", 2, {DownFacingTriangle(), reversed}, false));
    LeafData* pMesh = LeafServer::Instance()->Get("flat.leaf");
    ASSERT_NE(pMesh, nullptr);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_FLOAT_EQ(pMesh->GetPolygon(0)->GetVertex(i).GetNormal().y, -1.0f);
        EXPECT_FLOAT_EQ(pMesh->GetPolygon(1)->GetVertex(i).GetNormal().y, 1.0f);
    }
}

TEST(LeafData, SmoothNormalsJoinCornersByPosition)
{
    SceneFiles files;
    // A floor triangle facing up and a wall triangle facing -x, sharing the
    // edge from (0,0,0) to (0,0,1): a right angle.
    TestFace floor = {{0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {1, 0, 0, 0, 0}};
    TestFace wall = {{0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 1, 0, 0, 0}};
    files.Write("smooth.leaf", LeafFile(7, "4", 1, {floor, wall}, false));
    files.Write("flat.leaf", LeafFile(7, "4", 2, {floor, wall}, false));
    LeafData* pSmooth = LeafServer::Instance()->Get("smooth.leaf");
    LeafData* pFlat = LeafServer::Instance()->Get("flat.leaf");
    ASSERT_TRUE(pSmooth && pFlat);
    ASSERT_FLOAT_EQ(pFlat->GetPolygon(0)->GetVertex(0).GetNormal().y, 1.0f);
    ASSERT_FLOAT_EQ(pFlat->GetPolygon(1)->GetVertex(0).GetNormal().x, -1.0f);

    // Averaging the floor normal (0, 1, 0) with the wall normal (-1, 0, 0) and normalising gives
    // (-√0.5, √0.5, 0), about (-0.707, 0.707, 0).
    const float half = std::sqrt(0.5f);
    // Shared corners: 45 degrees between the two faces.
    for (int poly = 0; poly < 2; ++poly)
    {
        for (int corner = 0; corner < 3; ++corner)
        {
            const SceneVertex& v = pSmooth->GetPolygon(poly)->GetVertex(corner);
            VertexBase n = v.GetNormal();
            // Only corners on the shared edge have both x and y at 0; the floor's (1,0,0) and the
            // wall's (0,1,0) do not.
            bool shared = v.x == 0 && v.y == 0;
            if (shared)
            {
                EXPECT_NEAR(n.x, -half, 1e-6) << poly << corner;
                EXPECT_NEAR(n.y, half, 1e-6) << poly << corner;
            }
            else
            {
                // The other corners keep their own face's normal.
                EXPECT_NEAR(n.x, poly == 0 ? 0 : -1, 1e-6) << poly << corner;
                EXPECT_NEAR(n.y, poly == 0 ? 1 : 0, 1e-6) << poly << corner;
            }
        }
    }
}

// The v6 mesh has no texture method, so CreateDisplayList reports its name and no list is made.
// The v11 mesh, which has visibility 0, has a method but also gets no list, and it reports
// nothing.
TEST(LeafData, DisplayListNeedsAMethodAndVisibility)
{
    SceneFiles files;
    files.Write("old.leaf", OldLeafFile(6, {Triangle()}));
    files.Write("hidden.leaf", LeafFile(11, "4", 2, {Triangle()}, false, 1, 0));
    LeafData* pOld = LeafServer::Instance()->Get("old.leaf");
    LeafData* pHidden = LeafServer::Instance()->Get("hidden.leaf");
    ASSERT_TRUE(pOld && pHidden);
    ReportCapture capture;
    pOld->CreateDisplayList();
    pHidden->CreateDisplayList();
    EXPECT_EQ(capture.Lines(), (std::vector<std::string>{"old.leaf: No Texture Method exists."}));
    EXPECT_EQ(pOld->GetDisplayList(), -1);
    EXPECT_EQ(pHidden->GetDisplayList(), -1);
}

// DeletePolygon returns false for a polygon the mesh does not hold and leaves the others in place.
// After pA is deleted, pB moves to index 0.
TEST(LeafData, AddAndDeletePolygons)
{
    LeafData mesh("made.leaf");
    Polygon* pA = new Polygon;
    Polygon* pB = new Polygon;
    mesh.AddPolygon(pA);
    mesh.AddPolygon(pB);
    Polygon stranger;
    EXPECT_FALSE(mesh.DeletePolygon(&stranger));
    EXPECT_TRUE(mesh.DeletePolygon(pA));
    ASSERT_EQ(mesh.GetNumPolygons(), 1);
    EXPECT_EQ(mesh.GetPolygon(0), pB);
}
