// Our shed as a player sees it from outside, drawn as the game draws it:
// its slates show on the roof's slopes, from above.  From below its eaves,
// at either gable end, the shed shows nothing but its boards (the gable,
// the walls and the ceiling under the roof) and, when raised, the bricks of
// its block: no slate, where a ceiling of slates would show as a grey-blue
// wedge under the red gable.  A raised shed seen from the ground shows the
// most of its underside.
#include "support/BuiltData.h"
#include "support/GameView.h"
#include "support/GlContext.h"
#include "support/ReportCapture.h"
#include "support/SavedPicture.h"

#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

// The game's shape of view (the projection's aspect of 1.5).
const int VIEW_WIDTH = 480;
const int VIEW_HEIGHT = 320;

// The gables close the roof's ends: from the eaves, 2.3 to each side of the
// ridge and 2.2 along it at height 2.85, up to the ridge at 4.
const float EAVE_X = 2.3f, EAVE_Y = 2.85f, EAVE_Z = 2.2f, RIDGE = 4;

// The boards and the block's bricks are drawn in reds, the slates in blues,
// and the window is cleared to black.
bool IsRed(const unsigned char* p)
{
    return p[0] > p[1] && p[0] > p[2];
}

bool IsSlate(const unsigned char* p)
{
    return p[2] > p[0] && p[2] > p[1];
}

struct WindowPoint
{
    double x, y;
};

// Whether p lies inside the triangle (either winding).
bool Inside(const WindowPoint* t, double px, double py)
{
    int positive = 0, negative = 0;
    for (int i = 0; i < 3; ++i)
    {
        const WindowPoint &a = t[i], &b = t[(i + 1) % 3];
        double side = (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
        positive += side > 0;
        negative += side < 0;
    }
    return positive == 3 || negative == 3;
}

struct View
{
    const char* name;
    float height; // of the shed, standing on its block when above 0
    VertexBase eye, target;
    bool fromAbove;
};

// What one frame shows of the shed.
struct Seen
{
    int gable = 0;        // pixels inside the gable facing the eye
    int gableNotRed = 0;  // of them, those that are not its boards
    int slate = 0;        // pixels of slate anywhere in the view
};

class ShedView : public BuiltDataTest
{
protected:
    // The game's drawing prepared before the meshes load, so each gets its
    // display list as in play; false after a failure.
    bool Prepare()
    {
        PrepareGameView(VIEW_WIDTH, VIEW_HEIGHT);
        ReportCapture capture;
        m_pShed = SolidComponent::LoadSolid("shed.comp");
        m_pBlock = SolidComponent::LoadSolid("shedblock.comp");
        EXPECT_TRUE(capture.Lines().empty()) << capture.Lines().front();
        return m_pShed && m_pBlock;
    }

    Seen Look(const View& view)
    {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(view.eye.x, view.eye.y, view.eye.z, view.target.x, view.target.y, view.target.z, 0, 1, 0);
        DrawSolidAt(m_pShed.GetPtr(), view.height);
        if (view.height > 0)
        {
            DrawSolidAt(m_pBlock.GetPtr(), view.height - 10);
        }
        std::vector<unsigned char> pixels(VIEW_WIDTH * VIEW_HEIGHT * 3);
        glReadPixels(0, 0, VIEW_WIDTH, VIEW_HEIGHT, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
        SaveWindowPicture(std::string("shed-") + view.name);

        // The gable on the eye's side, shrunk a little about its middle so
        // that its edges, shared with what lies beside it, are not judged.
        GLdouble model[16], projection[16];
        GLint viewport[4] = {0, 0, VIEW_WIDTH, VIEW_HEIGHT};
        glGetDoublev(GL_MODELVIEW_MATRIX, model);
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        const float z = view.eye.z > 0 ? EAVE_Z : -EAVE_Z;
        const float corners[3][2] = {{-EAVE_X, EAVE_Y}, {EAVE_X, EAVE_Y}, {0, RIDGE}};
        const float middleY = (2 * EAVE_Y + RIDGE) / 3;
        WindowPoint gable[3];
        for (int i = 0; i < 3; ++i)
        {
            double depth;
            gluProject(corners[i][0] * 0.9, view.height + middleY + (corners[i][1] - middleY) * 0.9, z, model,
                       projection, viewport, &gable[i].x, &gable[i].y, &depth);
        }
        Seen seen;
        for (int y = 0; y < VIEW_HEIGHT; ++y)
        {
            for (int x = 0; x < VIEW_WIDTH; ++x)
            {
                const unsigned char* p = &pixels[(y * VIEW_WIDTH + x) * 3];
                seen.slate += IsSlate(p);
                if (Inside(gable, x + 0.5, y + 0.5))
                {
                    ++seen.gable;
                    seen.gableNotRed += !IsRed(p);
                }
            }
        }
        return seen;
    }

    SharedPtr<SolidComponent> m_pShed;
    SharedPtr<SolidComponent> m_pBlock;
};

} // namespace

TEST_F(ShedView, FromBelowEitherGableEndShowsBoardsAndFromAboveTheSlates)
{
    REQUIRE_GL();
    ASSERT_TRUE(Prepare());
    // The back is closed, the open front shows the ceiling from within; the
    // highest shed stands 10 up on its block.
    const View views[] = {
        {"back-below", 0, VertexBase(1, 1.8f, -8), VertexBase(0, 2.5f, 0), false},
        {"front-below", 0, VertexBase(1, 1.8f, 8), VertexBase(0, 2.5f, 0), false},
        {"raised-back-below", 10, VertexBase(1.5f, 4, -7), VertexBase(0, 11, 0), false},
        {"raised-front-below", 10, VertexBase(1.5f, 4, 7), VertexBase(0, 11, 0), false},
        {"raised-corner-below", 10, VertexBase(5, 4, -6), VertexBase(0, 11, 0), false},
        {"back-above", 0, VertexBase(2, 7, -9), VertexBase(0, 3, 0), true},
        {"front-above", 0, VertexBase(-2, 7, 9), VertexBase(0, 3, 0), true},
    };
    for (const View& view : views)
    {
        Seen seen = Look(view);
        EXPECT_GT(seen.gable, 500) << view.name << ": the gable in view";
        EXPECT_EQ(seen.gableNotRed, 0) << view.name << ": of " << seen.gable << " pixels of the gable";
        if (view.fromAbove)
        {
            EXPECT_GT(seen.slate, 1000) << view.name;
        }
        else
        {
            EXPECT_EQ(seen.slate, 0) << view.name;
        }
    }
}
