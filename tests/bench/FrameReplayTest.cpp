// The level frame benchmarks' baseline replays every draw of a frame of
// play: replayed as drawn, it draws the frame's picture to the pixel, and
// the replays with the leaves sorted give the GL the same primitives.
#define GL_GLEXT_PROTOTYPES
#include "support/FrameRecorder.h"
#include "support/FrameReplay.h"
#include "support/PlayedLevel.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace Trevalder
{
namespace
{

// A stupid is out three seconds into level 1.
const int OPENING_FRAMES = 90;

class FrameReplayTest : public PlayedLevelTest
{
protected:
    void SetUp() override
    {
        PlayedLevelTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
        {
            return;
        }
        int major = 0;
        const char* pVersion = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        if (!pVersion || std::sscanf(pVersion, "%d.", &major) != 1 || major < 3)
        {
            GTEST_SKIP() << "no GL 3.0 primitive queries: " << (pVersion ? pVersion : "no GL version");
        }
        Frames(OPENING_FRAMES);
    }

    // The primitives the GL generated while the drawing ran.
    static GLuint PrimitivesOf(const std::function<void()>& draw)
    {
        GLuint query = 0;
        glGenQueries(1, &query);
        glBeginQuery(GL_PRIMITIVES_GENERATED, query);
        draw();
        glEndQuery(GL_PRIMITIVES_GENERATED);
        GLuint count = 0;
        glGetQueryObjectuiv(query, GL_QUERY_RESULT, &count);
        glDeleteQueries(1, &query);
        return count;
    }

    // The window's pixels that differ from the picture.
    static int PixelsUnlike(const std::vector<unsigned char>& picture)
    {
        const std::vector<unsigned char> now = GlContext::ReadWindow();
        int unlike = 0;
        for (std::size_t i = 0; i + 2 < now.size(); i += 3)
        {
            unlike += now[i] != picture[i] || now[i + 1] != picture[i + 1] || now[i + 2] != picture[i + 2] ? 1 : 0;
        }
        return unlike;
    }
};

TEST_F(FrameReplayTest, ReplaysEveryDrawOfTheFrame)
{
    FrameRecorder recorder;
    std::unique_ptr<FrameReplay> pReplay;
    const GLuint frame = PrimitivesOf([&] { pReplay.reset(new FrameReplay(recorder, [this] { Frame(); })); });
    const std::vector<unsigned char> picture = GlContext::ReadWindow();
    ASSERT_GT(pReplay->LeafDraws(), 0u);

    // The characters, the shadows, the overlays and the key help are all
    // there, each where the frame drew it, replay after replay.
    GLuint asDrawn = 0;
    for (int replay = 0; replay < 2; ++replay)
    {
        asDrawn = PrimitivesOf([&] { pReplay->Draw(FrameReplay::AS_DRAWN); });
        EXPECT_EQ(0, PixelsUnlike(picture)) << "replay " << replay;
    }
    // No fewer primitives than the frame: the surplus is the triangles of no
    // area that join the characters' strips in the display lists.
    EXPECT_GE(asDrawn, frame);
    // Sorting the leaves drops or adds none.
    EXPECT_EQ(asDrawn, PrimitivesOf([&] { pReplay->Draw(FrameReplay::SORTED); }));
    EXPECT_EQ(asDrawn, PrimitivesOf([&] { pReplay->Draw(FrameReplay::SKY_AS_DRAWN); }));
    EXPECT_EQ(GL_NO_ERROR, glGetError());
}

} // namespace
} // namespace Trevalder
