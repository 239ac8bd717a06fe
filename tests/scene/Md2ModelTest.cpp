/*
 * Tests Md2Model against meshes built in memory as Md2Data, serialised to bytes with SerialiseMd2,
 * written to a scratch directory and loaded by name. The fixture reloads one model through
 * LoadBytes and LoadMesh, and Capture records each drawn triangle with GL feedback, mapping window
 * coordinates back to object coordinates. The cases cover how decoded frames map onto game axes
 * and how the GL command words are rewritten. They also check for one exact error per malformed
 * field or index, the 198-frame limit, animation ranges taken from frame names, and how Draw
 * picks, holds and blends frames.
 */
#include "scene/Md2Model.h"

#include "common/Md2Writer.h"
#include "support/FileRoot.h"
#include "support/GlContext.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

typedef std::array<float, 3> Point;

// A unit of 0.01 per vertex byte around 100, so the decoded positions lie
// within the view of identity matrices: game x = (100 - y byte) * 0.01,
// game y = (z byte - 100) * 0.01 + 0.7, game z = (x byte - 100) * 0.01.
Md2FrameData MakeFrame(const std::string& name, unsigned char firstX)
{
    Md2FrameData frame;
    frame.name = name;
    for (int k = 0; k < 3; ++k)
    {
        // With scale 1/3 and translate -100/3, a byte b decodes to (b - 100) / 3; the tests scale
        // decoded values by 0.03, giving (b - 100) × 0.01 game units.
        frame.scale[k] = 1.0f / 3.0f;
        frame.translate[k] = -100.0f / 3.0f;
    }
    // Four vertices: (x byte, y byte, z byte, normal index).  The first
    // vertex's x byte tells the frames apart.
    frame.vertices = {firstX, 100, 30, 5,   100, 150, 30, 0,   100, 150, 80, 0,   100, 100, 80, 0};
    return frame;
}

// A square mesh of four vertices drawn as one strip, with the given frame
// names; frame i moves its first vertex to x byte i.
Md2Data MakeMesh(const std::vector<std::string>& frameNames)
{
    Md2Data data;
    data.skins = {"skin.bmp"};
    // Texel coordinates for the triangles; the GL strip below carries its own s and t.
    data.texCoords = {{{0, 0}}, {{128, 0}}, {{128, 128}}, {{0, 128}}};
    // Each triangle holds three vertex indices, then three texture-coordinate indices: 0,1,2 and
    // 0,2,3 cover the square.
    data.triangles = {{{0, 1, 2, 0, 1, 2}}, {{0, 2, 3, 0, 2, 3}}};
    data.numVertices = 4;
    for (std::size_t i = 0; i < frameNames.size(); ++i)
    {
        data.frames.push_back(MakeFrame(frameNames[i], static_cast<unsigned char>(i)));
    }
    Md2GlList strip;
    // Each strip entry is s, t, then a vertex index. The order 0, 1, 3, 2 walks the square as a
    // strip.
    strip.vertices = {{0, 0.25f, 0}, {0.5f, 0, 1}, {0, 0.5f, 3}, {0.5f, 0.5f, 2}};
    data.glLists.push_back(strip);
    return data;
}

// Returns stem1 up to stem plus count, numbered from 1.
std::vector<std::string> Names(const std::string& stem, int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
    {
        names.push_back(stem + std::to_string(i + 1));
    }
    return names;
}

std::string Bytes(const std::vector<unsigned char>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

class Md2ModelTest : public FileRootTest
{
protected:
    // Every load rewrites mesh.md2 and reloads the same model, so a failed load also shows what
    // Load leaves in a model that has already been used.
    bool LoadBytes(const std::vector<unsigned char>& bytes)
    {
        m_dir.Write("mesh.md2", Bytes(bytes));
        return m_model.Load("mesh.md2");
    }
    bool LoadMesh(const Md2Data& data) { return LoadBytes(SerialiseMd2(data)); }

    // The vertices of every triangle drawn, in object coordinates (the
    // matrices are the identity), captured with GL feedback.
    template <class DrawFn>
    std::vector<Point> Capture(DrawFn draw, int* pTriangles)
    {
        // Each fed-back polygon takes a token, a vertex count and three floats per vertex. The
        // largest capture, a fan of three triangles, needs 3 × (2 + 9) = 33 floats.
        std::vector<GLfloat> buffer(4096);
        glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
        glRenderMode(GL_FEEDBACK);
        draw();
        int n = glRenderMode(GL_RENDER);
        std::vector<Point> points;
        *pTriangles = 0;
        for (int i = 0; i < n;)
        {
            // Only polygon tokens are expected, because strips and fans come back as separate
            // triangles.
            EXPECT_EQ(GL_POLYGON_TOKEN, static_cast<int>(buffer[i]));
            int count = static_cast<int>(buffer[i + 1]);
            ++*pTriangles;
            for (int k = 0; k < count; ++k)
            {
                const GLfloat* p = &buffer[i + 2 + 3 * k];
                // Feedback gives window x and y, and depth in 0..1. With identity matrices and the
                // 640 × 480 window these divisors assume, x/320 - 1, y/240 - 1 and 2z - 1 recover
                // object coordinates.
                points.push_back({p[0] / 320.0f - 1.0f, p[1] / 240.0f - 1.0f, p[2] * 2.0f - 1.0f});
            }
            i += 2 + 3 * count;
        }
        return points;
    }

    Md2Model m_model;
};

// Game z of the first vertex of frame i (its x byte is i).
float FirstZ(int frame)
{
    // Frame i sets its first vertex's x byte to i, and game z is (x byte - 100) × 0.01, so frame
    // 45 gives -0.55.
    return (frame - 100) * 0.01f;
}

} // namespace

// Frame 1 gets a different scale and translate on each axis, so the test can see where each file
// axis lands: game x is the negated file y, game y is file z plus 0.7, and game z is file x.
TEST_F(Md2ModelTest, DecodesFramesIntoGameAxesAndConvertsTheGlCommands)
{
    Md2Data data = MakeMesh({"stand01", "stand02"});
    data.frames[1].scale[0] = 1;
    data.frames[1].scale[1] = 2;
    data.frames[1].scale[2] = 3;
    data.frames[1].translate[0] = 4;
    data.frames[1].translate[1] = 5;
    data.frames[1].translate[2] = 6;
    data.frames[1].vertices[0] = 10;
    data.frames[1].vertices[1] = 20;
    data.frames[1].vertices[2] = 30;
    data.frames[1].vertices[3] = 0;
    ASSERT_TRUE(LoadMesh(data));

    EXPECT_EQ("mesh.md2", m_model.GetName());
    ASSERT_EQ(2, m_model.GetNumFrames());
    const Md2Model::Md2Vertex& v = m_model.GetFrame(1)[0];
    // Worked example: file y is 20 × 2 + 5 = 45, which scaled by 0.03 and negated gives -1.35.
    EXPECT_NEAR(-(20 * 2 + 5) * 0.03f, v.x, 1e-5);
    EXPECT_NEAR((30 * 3 + 6) * 0.03f + 0.7f, v.y, 1e-5);
    EXPECT_NEAR((10 * 1 + 4) * 0.03f, v.z, 1e-5);
    // Normal 0 of the table is (-0.525731, 0, 0.850651) in the file's axes.
    EXPECT_NEAR(0.0f, v.nx, 1e-6);
    EXPECT_NEAR(0.850651f, v.ny, 1e-6);
    EXPECT_NEAR(-0.525731f, v.nz, 1e-6);
    // Normal 5 is straight up in the file, so straight up in the game.
    const Md2Model::Md2Vertex& w = m_model.GetFrame(0)[0];
    EXPECT_NEAR(1.0f, w.ny, 1e-6);

    // Count 4, then s, t, index per vertex with t negated, then the 0 count.
    const std::vector<unsigned int>& words = m_model.GetGlCommands();
    // One strip of four vertices takes one count word, 4 × 3 words of s, t and index, and the
    // closing 0, making 14 words.
    ASSERT_EQ(14u, words.size());
    EXPECT_EQ(4, static_cast<int>(words[0]));
    float s, t;
    // s and t are float bits stored in the command words; memcpy reads them without casting the
    // pointer.
    std::memcpy(&s, &words[1], 4);
    std::memcpy(&t, &words[2], 4);
    EXPECT_FLOAT_EQ(0.0f, s);
    EXPECT_FLOAT_EQ(-0.25f, t);
    EXPECT_EQ(1u, words[6]);
    EXPECT_EQ(0u, words[13]);
}

// Each failure reports the file name, then the reason. A file cut to two bytes and a file with the
// wrong contents get the same "not an .md2 file" message, and the failed load leaves no frames.
TEST_F(Md2ModelTest, ReportsFilesThatAreMissingOrNotMeshes)
{
    ReportCapture capture;
    EXPECT_FALSE(m_model.Load("none.md2"));
    EXPECT_TRUE(capture.Has("none.md2: Can't open mesh file.")) << capture.Lines().size();

    capture.Clear();
    m_dir.Write("text.md2", "IDP3 and more text than a header would hold, all of it wrong....");
    EXPECT_FALSE(m_model.Load("text.md2"));
    EXPECT_TRUE(capture.Has("text.md2: File is allegedly not an .md2 file."));

    capture.Clear();
    m_dir.Write("tiny.md2", "ID");
    EXPECT_FALSE(m_model.Load("tiny.md2"));
    EXPECT_TRUE(capture.Has("tiny.md2: File is allegedly not an .md2 file."));
    EXPECT_EQ(0, m_model.GetNumFrames());
}

// Each case either corrupts one header field or index in a good file or cuts the file short. Load
// must fail with exactly one report naming the file, and must leave no frames and no GL commands
// behind.
TEST_F(Md2ModelTest, RefusesMalformedFilesWithOneClearError)
{
    const std::vector<unsigned char> good = SerialiseMd2(MakeMesh({"stand1", "stand2"}));
    // Offsets read from the good file let the cases aim at the first triangle, the first frame
    // vertex and the first GL list.
    const int ofsGl = GetMd2Int(good, MD2_OFS_GL_COMMANDS);
    const int ofsFrames = GetMd2Int(good, MD2_OFS_FRAMES);
    const int ofsTriangles = GetMd2Int(good, MD2_OFS_TRIANGLES);

    struct Case
    {
        const char* what;
        std::size_t offset; // where to write value (4 bytes), or the new size
        int value;
        bool truncate;
        const char* message;
    };
    // The most negative count cannot be negated within an int, yet it must still be refused as a
    // list that runs past the end. A count of 13 leaves out the closing 0 word.
    const Case cases[] = {
        {"header cut short", 40, 0, true, "Mesh header is cut short."},
        {"negative triangle count", MD2_NUM_TRIANGLES, -1, false, "Negative count in the header."},
        {"no vertices", MD2_NUM_VERTICES, 0, false, "The mesh has no vertices."},
        {"no frames", MD2_NUM_FRAMES, 0, false, "The mesh has no frames."},
        {"frame size too small", MD2_FRAME_SIZE, 40 + 4 * 3, false, "Frame size too small for the vertex count."},
        {"frames past the end", MD2_NUM_FRAMES, 4, false, "Frames lie outside the file."},
        {"frame offset past the end", MD2_OFS_FRAMES, 1 << 30, false, "Frames lie outside the file."},
        {"negative frame offset", MD2_OFS_FRAMES, -8, false, "Frames lie outside the file."},
        {"huge vertex count", MD2_NUM_VERTICES, 1 << 28, false, "Frame size too small for the vertex count."},
        {"skins past the end", MD2_NUM_SKINS, 1000, false, "Skin names lie outside the file."},
        {"texture coordinates past the end", MD2_OFS_ST, 1 << 20, false,
         "Texture coordinates lie outside the file."},
        {"triangles past the end", MD2_NUM_TRIANGLES, 1000, false, "Triangles lie outside the file."},
        {"end past the end", MD2_OFS_END, 1 << 20, false, "End offset lies outside the file."},
        {"GL commands past the end", MD2_NUM_GL_COMMANDS, 1000, false, "Error while reading GL Commands."},
        {"GL command offset past the end", MD2_OFS_GL_COMMANDS, 1 << 30, false,
         "Error while reading GL Commands."},
        {"triangle vertex index", static_cast<std::size_t>(ofsTriangles), 4, false,
         "Triangle vertex index out of range."},
        {"triangle texture coordinate index", static_cast<std::size_t>(ofsTriangles) + 8, 4 | (4 << 16), false,
         "Triangle texture coordinate index out of range."},
        {"normal index", static_cast<std::size_t>(ofsFrames) + 40, static_cast<int>(0xA21E6464u), false,
         "Normal index out of range in frame 0."},
        {"GL vertex index", static_cast<std::size_t>(ofsGl) + 12, 4, false, "GL command vertex index out of range."},
        {"negative GL vertex index", static_cast<std::size_t>(ofsGl) + 12, -1, false,
         "GL command vertex index out of range."},
        {"GL list longer than the commands", static_cast<std::size_t>(ofsGl), 5, false,
         "GL command list runs past the end of the commands."},
        {"GL list of the most negative count", static_cast<std::size_t>(ofsGl), -2147483647 - 1, false,
         "GL command list runs past the end of the commands."},
        {"GL commands without the closing 0", MD2_NUM_GL_COMMANDS, 13, false, "GL commands have no closing 0 count."},
        {"no GL commands at all", MD2_NUM_GL_COMMANDS, 0, false, "GL commands have no closing 0 count."},
    };
    for (const Case& c : cases)
    {
        std::vector<unsigned char> bytes = good;
        if (c.truncate)
        {
            bytes.resize(c.offset);
        }
        else
        {
            SetMd2Int(&bytes, c.offset, c.value);
        }
        ReportCapture capture;
        EXPECT_FALSE(LoadBytes(bytes)) << c.what;
        // ASSERT ends the loop at the first case that reports anything but one line, since the
        // next check reads Lines()[0].
        ASSERT_EQ(1u, capture.Lines().size()) << c.what;
        EXPECT_EQ(std::string("mesh.md2: ") + c.message, capture.Lines()[0]) << c.what;
        EXPECT_EQ(0, m_model.GetNumFrames()) << c.what;
        EXPECT_TRUE(m_model.GetGlCommands().empty()) << c.what;
    }
    // The untouched file loads.
    EXPECT_TRUE(LoadBytes(good));
}

TEST_F(Md2ModelTest, ReadsAtMost198Frames)
{
    // The 250 frames are cut to MAX_FRAMES. Names such as "frame1" are not animation names, so
    // named ranges stay off.
    ASSERT_TRUE(LoadMesh(MakeMesh(Names("frame", 250))));
    EXPECT_EQ(Md2Model::MAX_FRAMES, m_model.GetNumFrames());
    EXPECT_FALSE(m_model.UsesFrameNames());
}

// Forty stand frames are followed by six run frames. Each named range starts at its first frame,
// and its size counts the frames in that run.
TEST_F(Md2ModelTest, TakesAnimationRangesFromFrameNames)
{
    std::vector<std::string> names = Names("stand", 40);
    for (const std::string& run : Names("run", 6))
    {
        names.push_back(run);
    }
    ASSERT_TRUE(LoadMesh(MakeMesh(names)));
    EXPECT_TRUE(m_model.UsesFrameNames());
    EXPECT_EQ(0, m_model.GetStartFrame(Md2Model::STAND));
    EXPECT_EQ(40, m_model.GetAnimationSize(Md2Model::STAND));
    EXPECT_EQ(40, m_model.GetStartFrame(Md2Model::RUN));
    EXPECT_EQ(6, m_model.GetAnimationSize(Md2Model::RUN));
    // Animations the file does not name keep the built-in table.
    EXPECT_EQ(178, m_model.GetStartFrame(Md2Model::DEATH_A));
    EXPECT_EQ(6, m_model.GetAnimationSize(Md2Model::DEATH_A));
    EXPECT_EQ(154, m_model.GetStartFrame(Md2Model::WALK));

    // Names in mixed case with digits anywhere, and a name that comes back.
    ASSERT_TRUE(LoadMesh(MakeMesh({"Jump1", "ju2mp", "paina", "jump9"})));
    // Digits are dropped wherever they stand and case is ignored, so "Jump1" and "ju2mp" form a
    // jump run at 0, which "jump9" at frame 3 then replaces; "paina" at frame 2 is PAIN_A.
    EXPECT_EQ(3, m_model.GetStartFrame(Md2Model::JUMP)); // the later run replaces the earlier
    EXPECT_EQ(1, m_model.GetAnimationSize(Md2Model::JUMP));
    EXPECT_EQ(2, m_model.GetStartFrame(Md2Model::PAIN_A));

    // One name that is not an animation switches every named range off.
    ASSERT_TRUE(LoadMesh(MakeMesh({"pain01"})));
    EXPECT_FALSE(m_model.UsesFrameNames());
    // With named ranges off, PAIN_A falls back to its built-in start of 54.
    EXPECT_EQ(54, m_model.GetStartFrame(Md2Model::PAIN_A));
    // "123" is left with no letters, which is not an animation name either, so STAND keeps its
    // built-in size of 40.
    ASSERT_TRUE(LoadMesh(MakeMesh({"stand1", "123", "stand2"})));
    EXPECT_FALSE(m_model.UsesFrameNames());
    EXPECT_EQ(40, m_model.GetAnimationSize(Md2Model::STAND));
}

// Walking the table in order checks that the built-in ranges follow each other from frame 0 and
// add up to MAX_FRAMES. Stand, run, attack, crouch stand, walk and crouch attack repeat, and the
// four death animations from crouch death on do not.
TEST_F(Md2ModelTest, KnowsTheTwentyAnimationsByName)
{
    const char* names[] = {"stand",  "run",          "attack", "paina",         "painb",       "painc",
                           "jump",   "flipoff",      "salute", "taunt",         "wave",        "point",
                           "crouch stand", "walk",   "crouch attack", "crouch pain", "crouch death", "deatha",
                           "deathb", "deathc"};
    int first = 0;
    for (int i = 0; i < Md2Model::NUM_ANIMATIONS; ++i)
    {
        Md2Model::Animation a = static_cast<Md2Model::Animation>(i);
        EXPECT_EQ(names[i], Md2Model::GetAnimationName(a));
        EXPECT_EQ(a, Md2Model::GetAnimationFromName(names[i]));
        EXPECT_EQ(first, m_model.GetStartFrame(a)) << names[i];
        first += m_model.GetAnimationSize(a);
        bool repeats = i == 0 || i == 1 || i == 2 || i == 12 || i == 13 || i == 14;
        EXPECT_EQ(repeats, Md2Model::GetDoesActionRepeat(a)) << names[i];
        EXPECT_EQ(i >= 17, Md2Model::GetIsDeathAnimation(a)) << names[i];
    }
    EXPECT_EQ(Md2Model::MAX_FRAMES, first);
    EXPECT_TRUE(Md2Model::IsValidName("Crouch Stand"));
    EXPECT_FALSE(Md2Model::IsValidName("crouchstand"));
    EXPECT_FALSE(Md2Model::IsValidName(""));
    EXPECT_EQ(Md2Model::WALK, Md2Model::GetAnimationFromName("WALK"));
    // An unknown name maps to STAND.
    EXPECT_EQ(Md2Model::STAND, Md2Model::GetAnimationFromName("fly"));
    // A number outside the table is read as stand rather than past the table.
    EXPECT_EQ("stand", Md2Model::GetAnimationName(static_cast<Md2Model::Animation>(25)));
    // Only '0' to '9' count as digits; their neighbours '/' and ':' and a byte above 127 do not.
    EXPECT_TRUE(myisdigit('0') && myisdigit('9'));
    EXPECT_FALSE(myisdigit('a') || myisdigit('/') || myisdigit(':') || myisdigit('\xb2'));
}

TEST_F(Md2ModelTest, InterpolatesPositionsOnly)
{
    Md2Model::Md2Vertex a = {0, 1, 2, 1, 0, 0};
    Md2Model::Md2Vertex b = {4, -1, 2, 0, 1, 0};
    Md2Model::Md2Vertex out = {9, 9, 9, 7, 7, 7};
    // With t = 0.25, x becomes 0 + 0.25 × (4 - 0) = 1 and y becomes 1 + 0.25 × (-1 - 1) = 0.5,
    // while out's normal keeps its 7s.
    Md2Model::Interpolate(a, b, 0.25f, &out);
    EXPECT_FLOAT_EQ(1.0f, out.x);
    EXPECT_FLOAT_EQ(0.5f, out.y);
    EXPECT_FLOAT_EQ(2.0f, out.z);
    EXPECT_FLOAT_EQ(7.0f, out.nx); // the normal is left alone
    Md2Model::Interpolate(a, b, 1.0f, &out);
    EXPECT_FLOAT_EQ(4.0f, out.x);
}

TEST_F(Md2ModelTest, DrawsStripsAndFansBlendingOnlyLoopingAnimations)
{
    REQUIRE_GL();
    // With 198 frames every built-in range lies inside the file.
    ASSERT_TRUE(LoadMesh(MakeMesh(Names("frame", 198))));
    int triangles = 0;

    // "run" is frames 40 to 45; its frame 6 blends towards its frame 1.
    bool blended = false;
    // Frames are numbered from 1 within a range. Frame 6 of run is file frame 45, and since run
    // loops it blends towards frame 1 (file frame 40), so at t = 0.5 z is the mean of FirstZ(45)
    // and FirstZ(40).
    std::vector<Point> points = Capture([&] { blended = m_model.Draw(Md2Model::RUN, 6, 0.5f); }, &triangles);
    EXPECT_TRUE(blended);
    EXPECT_EQ(2, triangles); // a strip of four vertices
    ASSERT_EQ(6u, points.size());
    EXPECT_NEAR(0.5f * (FirstZ(45) + FirstZ(40)), points[0][2], 1e-3);
    // The strip starts at vertex 0, whose game x is (100 - 100) × 0.01 = 0 and game y is (30 -
    // 100) × 0.01 + 0.7 = 0.
    EXPECT_NEAR(0.0f, points[0][0], 1e-3);
    EXPECT_NEAR(0.0f, points[0][1], 1e-3);

    // "deatha" (frames 178 to 183) holds its last frame, whatever t is.
    points = Capture([&] { blended = m_model.Draw(Md2Model::DEATH_A, 6, 0.7f); }, &triangles);
    // Death animations do not repeat, so Draw returns false and shows frame 183 without blending.
    EXPECT_FALSE(blended);
    ASSERT_FALSE(points.empty());
    EXPECT_NEAR(FirstZ(183), points[0][2], 1e-3);

    // Without interpolation a looping animation shows the frame as it is.
    points = Capture([&] { m_model.DrawNoInterpolation(Md2Model::RUN, 6, 0.5f); }, &triangles);
    EXPECT_NEAR(FirstZ(45), points[0][2], 1e-3);
}

TEST_F(Md2ModelTest, DrawsAFanForANegativeCount)
{
    REQUIRE_GL();
    Md2Data data = MakeMesh({"stand1"});
    // A fifth vertex is added to the frame so the fan's index 4 is in range.
    data.numVertices = 5;
    data.frames[0].vertices.insert(data.frames[0].vertices.end(), {120, 120, 90, 0});
    data.glLists[0].fan = true;
    data.glLists[0].vertices.push_back({1, 1, 4});
    ASSERT_TRUE(LoadMesh(data));
    // A fan list is stored with its count negated: five vertices give -5 and draw as three
    // triangles.
    EXPECT_EQ(-5, static_cast<int>(m_model.GetGlCommands()[0]));
    int triangles = 0;
    std::vector<Point> points = Capture([&] { m_model.Draw(Md2Model::STAND, 1, 0.0f); }, &triangles);
    EXPECT_EQ(3, triangles); // a fan of five vertices
    EXPECT_EQ(9u, points.size());
}

TEST_F(Md2ModelTest, HoldsRangesBeyondTheFileToItsLastFrame)
{
    REQUIRE_GL();
    // With only 46 frames, every range past the file is held to its last frame, 45.
    ASSERT_TRUE(LoadMesh(MakeMesh(Names("frame", 46))));
    int triangles = 0;
    // "deatha" starts at 178, far past the 46 frames read.
    std::vector<Point> points = Capture([&] { m_model.Draw(Md2Model::DEATH_A, 3, 0.5f); }, &triangles);
    ASSERT_EQ(6u, points.size());
    EXPECT_NEAR(FirstZ(45), points[0][2], 1e-3);
    // A looping range past the end blends the last frame with itself; frame
    // numbers outside the range are held to it.
    points = Capture([&] { m_model.Draw(Md2Model::WALK, 40, 0.5f); }, &triangles);
    EXPECT_NEAR(FirstZ(45), points[0][2], 1e-3);
    // Frame 0 lies below stand's first frame, so it is held to file frame 0.
    points = Capture([&] { m_model.Draw(Md2Model::STAND, 0, 0.0f); }, &triangles);
    EXPECT_NEAR(FirstZ(0), points[0][2], 1e-3);

    // An empty or failed model draws nothing.
    Md2Model empty;
    // A model that was never loaded returns false from Draw and draws nothing.
    points = Capture([&] { EXPECT_FALSE(empty.Draw(Md2Model::RUN, 1, 0.5f)); }, &triangles);
    EXPECT_TRUE(points.empty());
}
