// The scenery that level generation places, read from the built archive:
// every solid keeps the placement rules of the level grid, collides as play
// needs it, and shows its outside to the camera.
#include "ai/VisibilityGraph.h"
#include "foundation/Geometry.h"
#include "scene/BoundingBox.h"
#include "scene/LeafData.h"
#include "scene/Polygon.h"
#include "scene/SolidComposite.h"
#include "scene/SolidLeaf.h"
#include "scene/Texture.h"
#include "scene/TextureServer.h"
#include "support/GlContext.h"
#include "support/BuiltData.h"
#include "support/ReportCapture.h"
#include "world/CubeMap.h"
#include "world/HeightPoly.h"
#include "world/HeightServer.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Trevalder;

namespace
{

class MakeWorld : public BuiltDataTest
{
protected:
    // The solid as a room prepares it, standing at the origin; fails the
    // test on any reported line.
    SharedPtr<SolidComponent> Load(const std::string& name)
    {
        ReportCapture capture;
        SharedPtr<SolidComponent> solid = LoadPrepared(name);
        EXPECT_TRUE(solid) << name;
        EXPECT_TRUE(capture.Lines().empty()) << name << ": " << capture.Lines().front();
        return solid;
    }

    static BoundingBox Measure(SolidComponent* pSolid)
    {
        BoundingBox box;
        box.SetFromSolid(pSolid);
        return box;
    }

    HeightServer Heights(SolidComponent* pSolid)
    {
        HeightServer heights;
        pSolid->AddHeights(&heights, BoundingSphere(VertexBase(0, 0, 0), 1000));
        return heights;
    }
};

// Cells a box covers along one axis on the generator's grid.
int Cells(float lo, float hi)
{
    return static_cast<int>(Snap(hi, 1) - Snap(lo, 1));
}

// The (unnormalised) normal that the corner order of the triangle makes.
VertexBase FaceNormal(const Polygon& p)
{
    VertexBase a = p.GetVertex(0).GetRelative(), b = p.GetVertex(1).GetRelative(), c = p.GetVertex(2).GetRelative();
    float ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    float vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    return VertexBase(uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx);
}

} // namespace

// Each solid placed on a grid spot stands on the floor (a box reaching
// below it would meet the floor cells, and no spot would ever be free),
// reserves whole cells, and fits one 5-unit spot.
TEST_F(MakeWorld, SolidsPlacedOnTheGridStandOnTheFloorAndFitOneSpot)
{
    REQUIRE_GL();
    for (const char* name : {"crate.comp", "ramp.comp", "shed.comp", "shedblock.comp", "trunk1.comp", "trunk2.comp"})
    {
        SharedPtr<SolidComponent> solid = Load(name);
        ASSERT_TRUE(solid);
        BoundingBox box = Measure(solid.GetPtr());
        ASSERT_FALSE(box.IsEmpty()) << name;
        EXPECT_NEAR(box.ymin, 0, 1e-4) << name;
        for (int cells : {Cells(box.xmin, box.xmax), Cells(box.zmin, box.zmax)})
        {
            EXPECT_GE(cells, 1) << name;
            EXPECT_LE(cells, 4) << name;
        }
    }
    // Crowns sit high over either trunk, above the follow camera's reach
    // over the ground (6 above the player's feet and its near plane beyond),
    // inside the spot.
    for (const char* name : {"leaves1.comp", "leaves2.comp"})
    {
        SharedPtr<SolidComponent> crown = Load(name);
        ASSERT_TRUE(crown);
        EXPECT_TRUE(Measure(crown.GetPtr()).IsEmpty()) << name << " is not walked on";
        // The crown itself; the core trunk beside it carries it.
        SolidLeaf* pLeaf = dynamic_cast<SolidLeaf*>(dynamic_cast<SolidComposite*>(crown.GetPtr())->GetChild(0).GetPtr());
        ASSERT_NE(pLeaf, nullptr);
        float lowest = 1000;
        for (int i = 0; i < pLeaf->GetNumberOfPolygons(); ++i)
        {
            for (int v = 0; v < pLeaf->GetPolygon(i)->GetNumVertices(); ++v)
            {
                VertexBase p = pLeaf->GetPolygon(i)->GetVertex(v).GetRelative();
                EXPECT_LE(std::fabs(p.x), 2.4f) << name;
                EXPECT_LE(std::fabs(p.z), 2.4f) << name;
                lowest = std::fmin(lowest, p.y);
            }
        }
        EXPECT_GT(lowest, 6.5f) << name;
    }
    // Pick-ups float in the unit cell reserved for them.
    for (const char* name : {"bonus.comp", "bean.comp"})
    {
        SharedPtr<SolidComponent> pickUp = Load(name);
        ASSERT_TRUE(pickUp);
        EXPECT_LE(pickUp->GetBoundingSphere()->GetRadius(), 0.75f) << name;
        EXPECT_NEAR(pickUp->GetBoundingSphere()->GetCentre().y, 0, 0.2f) << name;
    }
}

// The room is a composite (the builder adds walls, trunks and blocks to it)
// whose ground faces up and reaches past the walls of play areas grown by
// many retries; the boundary wall stops a walker and is measured along x.
TEST_F(MakeWorld, TheRoomIsGroundForGrownPlayAreasAndTheWallStopsWalkers)
{
    REQUIRE_GL();
    SharedPtr<SolidComponent> room = Load("meadow.comp");
    ASSERT_TRUE(room);
    ASSERT_NE(dynamic_cast<SolidComposite*>(room.GetPtr()), nullptr);
    HeightServer ground = Heights(room.GetPtr());
    for (float x : {0.0f, 60.0f, -60.0f})
    {
        const HeightPoly* p = ground.GetHeightPoly(x, 1, -x);
        ASSERT_NE(p, nullptr) << x;
        EXPECT_NEAR(p->GetY(x, -x), 0, 1e-5);
    }
    EXPECT_EQ(ground.GetNumWallPolys(), 0);

    SharedPtr<SolidComponent> wall = Load("boundary.comp");
    ASSERT_TRUE(wall);
    BoundingBox box = Measure(wall.GetPtr());
    EXPECT_NEAR(box.xmax - box.xmin, 46, 1e-3); // 2 x 20 + 6 for the default play area
    EXPECT_NEAR(box.ymin, 0, 1e-4);
    EXPECT_GT(box.ymax, 1.2f);
    HeightServer heights = Heights(wall.GetPtr());
    EXPECT_NE(heights.Intersects(BoundingSphere(VertexBase(3, 1, 2), 0.5f), BoundingSphere(VertexBase(3, 1, -2), 0.5f)),
              nullptr);
}

// A crate is stood on at its top; the ramp's slope is ground that rises
// from 0 at its foot (+x) to 2 at its back, steep but still walkable.
TEST_F(MakeWorld, CratesAreStoodOnAndTheRampIsClimbed)
{
    REQUIRE_GL();
    SharedPtr<SolidComponent> crate = Load("crate.comp");
    SharedPtr<SolidComponent> ramp = Load("ramp.comp");
    ASSERT_TRUE(crate && ramp);
    HeightServer crateHeights = Heights(crate.GetPtr());
    const HeightPoly* top = crateHeights.GetHeightPoly(0.5f, 3, -0.5f);
    ASSERT_NE(top, nullptr);
    EXPECT_NEAR(top->GetY(0.5f, -0.5f), 2, 1e-5);

    HeightServer rampHeights = Heights(ramp.GetPtr());
    struct Case
    {
        float x, height;
    } cases[] = {{0.9f, 0.1f}, {0, 1}, {-0.9f, 1.9f}};
    for (const Case& c : cases)
    {
        const HeightPoly* p = rampHeights.GetHeightPoly(c.x, 3, 0.3f);
        ASSERT_NE(p, nullptr) << c.x;
        EXPECT_NEAR(p->GetY(c.x, 0.3f), c.height, 1e-4) << c.x;
        EXPECT_GE(p->GetNormal().y, 0.7f);
    }
    // The slope does not stop a walker coming up it, the high back does.
    EXPECT_EQ(rampHeights.Intersects(BoundingSphere(VertexBase(3, 0.6f, 0), 0.5f), BoundingSphere(VertexBase(1.6f, 0.6f, 0), 0.5f)),
              nullptr);
    EXPECT_NE(rampHeights.Intersects(BoundingSphere(VertexBase(-3, 1, 0), 0.5f), BoundingSphere(VertexBase(-0.5f, 1, 0), 0.5f)),
              nullptr);
}

// The rival's ramp is 2 wide, 4 long and 2 high, its slope walkable from
// its foot at +z to its top at -z, and the occupancy grid lets a walker
// between its two markers both ways, so the navigation graph links them.
TEST_F(MakeWorld, TheRivalsRampLeadsFromItsFootToItsTop)
{
    REQUIRE_GL();
    SharedPtr<SolidComponent> ramp = Load("ramp2_2_4.comp");
    ASSERT_TRUE(ramp);
    BoundingBox box = Measure(ramp.GetPtr());
    EXPECT_NEAR(box.xmax - box.xmin, 2, 1e-4);
    EXPECT_NEAR(box.ymax - box.ymin, 2, 1e-4);
    EXPECT_NEAR(box.zmin, -2, 1e-4);
    EXPECT_NEAR(box.zmax, 2, 1e-4);
    HeightServer heights = Heights(ramp.GetPtr());
    for (float z : {1.5f, 0.0f, -1.5f})
    {
        const HeightPoly* p = heights.GetHeightPoly(0.3f, 3, z);
        ASSERT_NE(p, nullptr) << z;
        EXPECT_NEAR(p->GetY(0.3f, z), 1 - z / 2, 1e-4) << z;
        EXPECT_GE(p->GetNormal().y, 0.7f);
    }
    CubeMap grid;
    grid.Set(heights);
    const CubeMap::Coord foot(0, -1, 2), top(0, 1, -2); // the markers' cells
    EXPECT_TRUE(grid.IsTraversable(foot, top));
    EXPECT_TRUE(grid.IsTraversable(top, foot));
}

// A stupid reaches the home at the shed's centre through the open front;
// the back and the sides are walls.  The block's top is the shed's floor.
TEST_F(MakeWorld, TheShedIsEnteredFromTheFrontOnly)
{
    REQUIRE_GL();
    SharedPtr<SolidComponent> shed = Load("shed.comp");
    ASSERT_TRUE(shed);
    const VertexBase home(0, 1, 0);
    EXPECT_FALSE(shed->LineIntersects(VertexBase(0, 1, 6), home, 0.9f));
    for (const VertexBase& from : {VertexBase(0, 1, -6), VertexBase(6, 1, 0), VertexBase(-6, 1, 0)})
    {
        EXPECT_TRUE(shed->LineIntersects(from, home, 0.9f)) << from.x << " " << from.z;
    }

    SharedPtr<SolidComponent> block = Load("shedblock.comp");
    ASSERT_TRUE(block);
    BoundingBox box = Measure(block.GetPtr());
    EXPECT_NEAR(box.ymax - box.ymin, 10, 1e-4); // the highest shed of level 3 on
    HeightServer blockHeights = Heights(block.GetPtr());
    const HeightPoly* top = blockHeights.GetHeightPoly(1.5f, 11, 1.5f);
    ASSERT_NE(top, nullptr);
    EXPECT_NEAR(top->GetY(1.5f, 1.5f), 10, 1e-5);
}

// Back-face culling keeps what the player should see: every face of the
// closed, convex solids turns away from the solid's middle, and the ground
// and the home mat face up.
TEST_F(MakeWorld, FacesShowTheirOutside)
{
    REQUIRE_GL();
    struct Case
    {
        const char* leaf;
        VertexBase middle;
    } cases[] = {{"world/crate.leaf", VertexBase(0, 1, 0)},     {"world/ramp.leaf", VertexBase(0, 0.6f, -0.3f)},
                 {"world/ramp2_2_4.leaf", VertexBase(0, 0.5f, -1)},
                 {"world/shedblock.leaf", VertexBase(0, 5, 0)}, {"world/oaktrunk.leaf", VertexBase(0, 1.7f, 0)},
                 {"world/birchtrunk.leaf", VertexBase(0, 1.7f, 0)}, {"world/core.leaf", VertexBase(0, 1.7f, 0)},
                 {"world/shedroof.leaf", VertexBase(0, 3.2f, 0)},
                 {"world/melon.leaf", VertexBase(0, 0, 0)},
                 {"world/meadow.leaf", VertexBase(0, -1, 0)},   {"world/homemat.leaf", VertexBase(0, -1, 0)}};
    for (const Case& c : cases)
    {
        SharedPtr<SolidComponent> solid = Load(c.leaf);
        ASSERT_TRUE(solid);
        SolidLeaf* pLeaf = dynamic_cast<SolidLeaf*>(solid.GetPtr());
        ASSERT_GT(pLeaf->GetNumberOfPolygons(), 0) << c.leaf;
        for (int i = 0; i < pLeaf->GetNumberOfPolygons(); ++i)
        {
            const Polygon& p = *pLeaf->GetPolygon(i);
            VertexBase n = FaceNormal(p);
            VertexBase centre(0, 0, 0);
            for (int v = 0; v < 3; ++v)
            {
                centre.x += p.GetVertex(v).GetRelative().x / 3;
                centre.y += p.GetVertex(v).GetRelative().y / 3;
                centre.z += p.GetVertex(v).GetRelative().z / 3;
            }
            float outward = n.x * (centre.x - c.middle.x) + n.y * (centre.y - c.middle.y) + n.z * (centre.z - c.middle.z);
            EXPECT_GT(outward, 0) << c.leaf << " triangle " << i;
        }
    }
}

// The water surface lies flat at height 0 and shows from above and from
// below through its translucent picture; nothing stands on it.
TEST_F(MakeWorld, TheWaterIsAFlatTranslucentSurfaceSeenFromBothSides)
{
    REQUIRE_GL();
    SharedPtr<SolidComponent> water = Load("water.comp");
    ASSERT_TRUE(water);
    EXPECT_TRUE(Measure(water.GetPtr()).IsEmpty());
    EXPECT_EQ(Heights(water.GetPtr()).GetHeightPoly(0, 1, 0), nullptr);

    SharedPtr<SolidComponent> leaf = Load("world/water.leaf");
    ASSERT_TRUE(leaf);
    SolidLeaf* pLeaf = dynamic_cast<SolidLeaf*>(leaf.GetPtr());
    ASSERT_NE(pLeaf, nullptr);
    ASSERT_NE(pLeaf->GetLeafData()->GetTexture(), nullptr);
    EXPECT_EQ(pLeaf->GetLeafData()->GetTexture()->GetBitsPerPixel(), 32u);
    int up = 0, down = 0;
    for (int i = 0; i < pLeaf->GetNumberOfPolygons(); ++i)
    {
        const Polygon& p = *pLeaf->GetPolygon(i);
        for (int v = 0; v < p.GetNumVertices(); ++v)
        {
            EXPECT_EQ(p.GetVertex(v).GetRelative().y, 0.0f);
        }
        (FaceNormal(p).y > 0 ? up : down) += 1;
    }
    EXPECT_GT(up, 0);
    EXPECT_EQ(up, down);
}

// Navigation markers: a unit above a crate's or ramp's top, four at floor
// height around a trunk, and 16 on the meadow's lanes inside the default
// play area's walls.  They leave the solids' spheres as they were.
TEST_F(MakeWorld, MarkersStandWhereWalkersTurn)
{
    REQUIRE_GL();
    struct Case
    {
        const char* name;
        std::vector<VertexBase> markers;
    } cases[] = {
        {"crate.comp", {VertexBase(0, 3, 0)}},
        {"ramp.comp", {VertexBase(0, 2, 0)}},
        {"ramp2_2_4.comp", {VertexBase(0, 1, 2), VertexBase(0, 3, -2)}},
        {"trunk1.comp", {VertexBase(-1.5f, 1, 0), VertexBase(0, 1, -1.5f), VertexBase(0, 1, 1.5f), VertexBase(1.5f, 1, 0)}},
        {"trunk2.comp", {VertexBase(-1.5f, 1, 0), VertexBase(0, 1, -1.5f), VertexBase(0, 1, 1.5f), VertexBase(1.5f, 1, 0)}},
    };
    for (const Case& c : cases)
    {
        SharedPtr<SolidComponent> solid = Load(c.name);
        ASSERT_TRUE(solid);
        VisibilityGraph graph;
        solid->AddVisibilityPoint(&graph);
        std::vector<VertexBase> found;
        for (const VisibilityGraph::NodeMap::value_type& node : graph.GetNodes())
        {
            found.push_back(node.first);
        }
        EXPECT_EQ(found, c.markers) << c.name;
    }
    SharedPtr<SolidComponent> crate = Load("crate.comp");
    EXPECT_NEAR(crate->GetBoundingSphere()->GetCentre().y, 1, 1e-4);
    EXPECT_NEAR(crate->GetBoundingSphere()->GetRadius(), std::sqrt(3.0f), 1e-3);

    SharedPtr<SolidComponent> meadow = Load("meadow.comp");
    VisibilityGraph graph;
    meadow->AddVisibilityPoint(&graph);
    EXPECT_EQ(graph.GetNumNodes(), 16);
    for (const VisibilityGraph::NodeMap::value_type& node : graph.GetNodes())
    {
        const VertexBase& p = node.first;
        EXPECT_EQ(p.y, 1);
        EXPECT_LT(std::fabs(p.x), 21) << "inside the walls";
        EXPECT_LT(std::fabs(p.z), 21);
        EXPECT_NEAR(std::fmod(p.x + 100, 5), 2.5f, 1e-4) << "halfway between spots";
        EXPECT_NEAR(std::fmod(p.z + 100, 5), 2.5f, 1e-4);
    }
}

// The picture that marks where a carried crate would land, read as the
// running state reads it: 24-bit, a power of two each way, diagonal
// stripes of two colours that run on across every edge.
TEST_F(MakeWorld, TheDropMarkerIsAStripedTileWithoutSeams)
{
    REQUIRE_GL();
    Texture* pDiag = TextureServer::Instance()->Get("diag.bmp", "");
    ASSERT_NE(pDiag, nullptr);
    EXPECT_EQ(pDiag->GetBitsPerPixel(), 24u);
    const unsigned w = pDiag->GetWidth(), h = pDiag->GetHeight();
    EXPECT_EQ(Texture::HigherPowerOfTwo(w), static_cast<int>(w));
    EXPECT_EQ(Texture::HigherPowerOfTwo(h), static_cast<int>(h));
    auto pixel = [pDiag](unsigned x, unsigned y) {
        const unsigned char* p = pDiag->GetPixels() + y * pDiag->GetWidthBytes() + x * 3;
        return (p[0] << 16) | (p[1] << 8) | p[2];
    };
    int colours[2] = {pixel(0, 0), -1};
    for (unsigned y = 0; y < h; ++y)
    {
        for (unsigned x = 0; x < w; ++x)
        {
            // Constant along each diagonal, wrapping at the edges.
            ASSERT_EQ(pixel(x, y), pixel((x + 1) % w, (y + 1) % h)) << x << ", " << y;
            if (pixel(x, y) != colours[0])
            {
                if (colours[1] < 0)
                {
                    colours[1] = pixel(x, y);
                }
                ASSERT_EQ(pixel(x, y), colours[1]) << x << ", " << y;
            }
        }
    }
    EXPECT_GE(colours[1], 0); // two colours, so stripes
}
