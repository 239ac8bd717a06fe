/*
 * Checks a room loaded from its file: its lighting file, its composite scene built for collision,
 * the indoors flag stored inverted, and its fog density. It also checks what entering the room and
 * drawing its light do to GL state, the reports a broken file gives, and the navigation graph the
 * room keeps per walker radius. The fixture writes a light file, a floor square from -10 to 10 at
 * height 0, and an empty marker at 2, 0, 3. The builder tests record each request in s_requests
 * and put the visibility graph builder back afterwards.
 */
#include "world/Room.h"

#include "ai/VisibilityGraph.h"
#include "support/GlContext.h"
#include "support/LeafFiles.h"
#include "support/ReportCapture.h"
#include "world/HeightServer.h"
#include "world/NavigationGraphBuilder.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

// Report lines, or the lines of a file.
typedef std::vector<std::string> Lines;

// The tests read back diffuse green 0.5 and blue 0.75, and a light position y of 1 from the
// direction above.
const char* LIGHT = "1\n"
                    "0.1\n0.2\n0.3\n1\n" // global ambient
                    "0\n1\n0\n"          // from above
                    "0\n0\n0\n1\n"       // ambient
                    "0.25\n0.5\n0.75\n1\n" // diffuse
                    "1\n1\n1\n1\n";      // specular

// The lines of a room file after its version.
std::string RoomLines(int indoors, const char* fog)
{
    // Fog is passed as text so that each case writes it exactly as the file should hold it.
    return "room.lite\nfloor.comp\n" + std::to_string(indoors) + "\n" + fog + "\n";
}

class RoomTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_files.Write("room.lite", LIGHT);
        m_files.Write("floor.leaf", LeafFile(8, "4", 2, UpFacingSquare(-10, 10, 0, -10, 10), false));
        m_files.Write("mark.visb", "");
        // The marker's place, 2, 0, 3, is the node that OneGraphPerWalkerRadius looks for.
        m_files.Write("floor.comp", CompositeFile({{"floor.leaf", 0, 0, 0, 0}, {"mark.visb", 2, 0, 3, 0}}));
    }

    bool LoadRoom(const std::string& lines)
    {
        m_files.Write("test.room", "1\n" + lines);
        return m_room.Load("test.room");
    }

    // The room's graph for the radius, as the path finding built it.
    SharedPtr<VisibilityGraph> Graph(float radius)
    {
        // The room hands back a NavigationGraph, and the cast is null unless the installed builder
        // made a VisibilityGraph.
        return dynamic_cast<VisibilityGraph*>(m_room.GetVisibilityGraph(radius).GetPtr());
    }

    SceneFiles m_files;
    Room m_room{7, 3};
};

// What a room asked the recording builder for: its scene and the radius.
struct GraphRequest
{
    SolidComponent* pScene;
    float radius;
    // The scene is compared by address and the radius exactly, so each request must carry the
    // room's own scene and the radius asked for.
    bool operator==(const GraphRequest& rhs) const { return pScene == rhs.pScene && radius == rhs.radius; }
};
// Shared by RecordingBuild and the test, and emptied in TearDown.
std::vector<GraphRequest> s_requests;

SharedPtr<NavigationGraph> RecordingBuild(SharedPtr<SolidComponent> pScene, float radius)
{
    s_requests.push_back({pScene.GetPtr(), radius});
    // A new empty graph for each call, so the graphs for two radii differ.
    return SharedPtr<NavigationGraph>(new NavigationGraph);
}

class RoomGraphBuilderTest : public RoomTest
{
protected:
    void TearDown() override
    {
        // The builder is global, so the visibility graph builder that the other room tests expect
        // is put back.
        NavigationGraphBuilder::Install(&VisibilityGraph::BuildRoomGraph);
        s_requests.clear();
    }
};

} // namespace

TEST_F(RoomTest, LoadsItsLightSceneIndoorsFlagAndFog)
{
    ASSERT_TRUE(LoadRoom(RoomLines(0, "0.02")));
    EXPECT_EQ(m_room.GetName(), "test.room");
    EXPECT_EQ(m_room.GetId(), 7);
    EXPECT_FLOAT_EQ(m_room.GetLighting().GetDiffuse()[1], 0.5f);
    EXPECT_EQ(m_room.GetNumberOfPolygons(), 2);
    EXPECT_FLOAT_EQ(m_room.GetFogDensity(), 0.02f);
    // The scene is ready for collision: its spheres and heights are built.
    HeightServer heights;
    // A sphere inside the -10 to 10 square finds both height polygons; one at 50, 50 lies outside
    // the square and finds none.
    m_room.GetHeightServer(&heights, BoundingSphere(VertexBase(5, 0, 5), 1));
    EXPECT_EQ(heights.GetNumHeightPolys(), 2);
    HeightServer none;
    m_room.GetHeightServer(&none, BoundingSphere(VertexBase(50, 0, 50), 1));
    EXPECT_EQ(none.GetNumHeightPolys(), 0);
}

TEST_F(RoomTest, IndoorsValueOfTheFileIsStoredInverted)
{
    REQUIRE_GL();
    struct Case
    {
        int inFile;
        int stored;
    };
    // Only a 1 in the file stores 0; both 0 and 2 store 1.
    const Case cases[] = {{1, 0}, {0, 1}, {2, 1}};
    for (const Case& c : cases)
    {
        ASSERT_TRUE(LoadRoom(RoomLines(c.inFile, "0")));
        EXPECT_EQ(m_room.IsIndoors(), c.stored) << c.inFile;
        // Outdoors the room leaves the light where the sky put it.
        const float sky[4] = {9, 9, 9, 0};
        glLightfv(GL_LIGHT0, GL_POSITION, sky);
        m_room.DrawLight();
        float position[4];
        glGetLightfv(GL_LIGHT0, GL_POSITION, position);
        // A stored 1 moves the light to the file's direction, y 1; a stored 0 leaves the sky's 9.
        EXPECT_FLOAT_EQ(position[1], c.stored ? 1 : 9) << c.inFile;
    }
}

TEST_F(RoomTest, EntryLightsTheRoomClearsTheWaterAndSetsTheFog)
{
    REQUIRE_GL();
    struct Case
    {
        const char* fog;
        bool fogOn;
    };
    const Case cases[] = {{"0", false}, {"0.02", true}};
    for (const Case& c : cases)
    {
        ASSERT_TRUE(LoadRoom(RoomLines(0, c.fog)));
        m_room.SetHasWater(true);
        m_room.SetWaterHeight(4);
        // Each GL setting starts opposite to what OnEntry should leave, so a pass shows that
        // OnEntry changed it.
        glDisable(GL_LIGHT0);
        glFogf(GL_FOG_DENSITY, 0.5f);
        c.fogOn ? glDisable(GL_FOG) : glEnable(GL_FOG);

        m_room.OnEntry();
        EXPECT_FALSE(m_room.HasWater());
        EXPECT_FLOAT_EQ(m_room.GetWaterHeight(), 0);
        EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
        float diffuse[4];
        glGetLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
        EXPECT_FLOAT_EQ(diffuse[2], 0.75f);
        EXPECT_EQ(glIsEnabled(GL_FOG) == GL_TRUE, c.fogOn) << c.fog;
        float density = 0;
        glGetFloatv(GL_FOG_DENSITY, &density);
        // Fog 0 switches fog off and keeps the old 0.5 density; 0.02 switches fog on and sets the
        // density.
        EXPECT_FLOAT_EQ(density, c.fogOn ? 0.02f : 0.5f) << c.fog;
    }
}

TEST_F(RoomTest, BrokenRoomFileReportsWhereAndWhat)
{
    m_files.Write("short.lite", "1\n0.1\n0.2\n0.3\n");
    struct Case
    {
        const char* lines;
        std::vector<std::string> report;
    };
    const Case cases[] = {
        {"", {"test.room, Line 1: ", "Expected lighting file name."}},
        {"short.lite\n",
         {"short.lite, Line 4: ", "Failed to get global ambient light.", "test.room, Line 2: ",
          "Failed to load lighting for room."}},
        {"room.lite\n", {"test.room, Line 2: ", "Expected composite scene name."}},
        {"room.lite\nmissing.comp\n", {"test.room, Line 3: ", "Failed to load scene."}},
        {"room.lite\nfloor.comp\n", {"test.room, Line 3: ", "Expected indoors flag."}},
        {"room.lite\nfloor.comp\n1\n", {"test.room, Line 4: ", "Expected fog density."}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(FailureReport([&] { return LoadRoom(c.lines); }, c.report.size()), c.report) << c.lines;
    }
    // A file that can't be opened gives one line with no place.
    EXPECT_EQ(FailureReport([&] { return m_room.Load("nowhere.room"); }, 1), Lines({"Couldn't open file."}));
}

TEST_F(RoomTest, RoomWhoseSceneFailedHasNothingToDrawCollideWithOrNavigate)
{
    REQUIRE_GL();
    // Swallows the failed load's reports.
    ReportCapture quiet;
    ASSERT_FALSE(LoadRoom("room.lite\nmissing.comp\n1\n0\n"));
    EXPECT_EQ(m_room.Draw(), 0);
    EXPECT_EQ(m_room.GetNumberOfPolygons(), 0);
    HeightServer heights;
    m_room.GetHeightServer(&heights, BoundingSphere(VertexBase(), 100));
    EXPECT_EQ(heights.GetNumHeightPolys() + heights.GetNumWallPolys(), 0);
    // Even without a scene the builder gives a graph, one with no nodes.
    ASSERT_TRUE(Graph(0.5f));
    EXPECT_EQ(Graph(0.5f)->GetNumNodes(), 0);
}

TEST_F(RoomTest, OneGraphPerWalkerRadius)
{
    ASSERT_TRUE(LoadRoom(RoomLines(1, "0")));
    SharedPtr<VisibilityGraph> first = Graph(0.5f);
    // The same radius gives back the same graph; another radius builds its own.
    EXPECT_EQ(Graph(0.5f), first);
    SharedPtr<VisibilityGraph> wider = Graph(0.6f);
    EXPECT_NE(wider, first);
    // Built over the room's scene: its marker is a node.
    EXPECT_EQ(first->GetScene(), m_room.GetScene());
    EXPECT_TRUE(first->IsNode(VertexBase(2, 0, 3)));
}

// The room asks the builder installed for each radius once, with its
// scene, and keeps what it gets; without a builder it makes no graph and
// keeps none, so that a later builder is asked.
TEST_F(RoomGraphBuilderTest, AsksTheInstalledBuilderOncePerRadiusAndMakesNoGraphWithoutOne)
{
    ASSERT_TRUE(LoadRoom(RoomLines(1, "0")));
    SolidComponent* pScene = m_room.GetScene().GetPtr();
    NavigationGraphBuilder::Install(0);
    // Without a builder there is no graph and none is kept, so the recorded requests below start
    // with 0.5.
    EXPECT_FALSE(m_room.GetVisibilityGraph(0.5f));

    NavigationGraphBuilder::Install(&RecordingBuild);
    SharedPtr<NavigationGraph> first = m_room.GetVisibilityGraph(0.5f);
    EXPECT_TRUE(first);
    EXPECT_EQ(m_room.GetVisibilityGraph(0.5f), first);
    EXPECT_NE(m_room.GetVisibilityGraph(0.6f), first);
    EXPECT_EQ(s_requests, (std::vector<GraphRequest>{{pScene, 0.5f}, {pScene, 0.6f}}));

    NavigationGraphBuilder::Install(0);
    // Once built, the 0.5 graph stays without a builder; the new radius 0.7 gets nothing and asks
    // no builder.
    EXPECT_EQ(m_room.GetVisibilityGraph(0.5f), first);
    EXPECT_FALSE(m_room.GetVisibilityGraph(0.7f));
    EXPECT_EQ(s_requests.size(), 2u);
}
