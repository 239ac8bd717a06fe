// The first levels of our data as they open under the follow camera: the
// camera has backed out behind the player, and before anything moves the
// view holds where the first stupid will come into view and a shed, so a
// newcomer sees what walks and where it must go; the first stupid then
// walks off in its own direction, still in view.  Points are projected with
// the camera's own eye and aim and the play view's projection.
#include "engine/Camera.h"
#include "engine/GameState.h"
#include "engine/ThirdPersonCamera2.h"
#include "game/Shed.h"
#include "game/Stupid.h"
#include "support/LevelObjects.h"
#include "support/PlayedLevel.h"
#include "world/Level.h"

#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Trevalder;

namespace
{

class OpeningView : public PlayedLevelTest
{
protected:
    // Whether the point lies in front of the camera and inside the window.
    static bool InView(Camera* pCamera, const VertexBase& point)
    {
        const Orientation* pEye = pCamera->GetOrientation();
        const VertexBase& aim = pCamera->GetLookAtPos();
        GLdouble model[16], projection[16];
        GLint viewport[4] = {0, 0, GlContext::WIDTH, GlContext::HEIGHT};
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        gluPerspective(45, 1.5, 0.5, 1500);
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        gluLookAt(pEye->x, pEye->y, pEye->z, aim.x, aim.y, aim.z, 0, 1, 0);
        glGetDoublev(GL_MODELVIEW_MATRIX, model);
        glPopMatrix();
        GLdouble x, y, depth;
        gluProject(point.x, point.y, point.z, model, projection, viewport, &x, &y, &depth);
        return depth > 0 && depth < 1 && x >= 0 && x < viewport[2] && y >= 0 && y < viewport[3];
    }
};

TEST_F(OpeningView, TheFirstLevelsOpenWithTheFirstStupidAndAShedInView)
{
    for (int level = 0; level <= 3; ++level)
    {
        SCOPED_TRACE(level);
        m_pEngine->GetGameState()->Set("real_level", static_cast<float>(level));
        m_pRunning->OnNewLevel();
        ASSERT_EQ(m_pRunning->GetLevel()->GetId(), level);
        ThirdPersonCamera2* pCamera = dynamic_cast<ThirdPersonCamera2*>(m_pRunning->GetCamera().GetPtr());
        ASSERT_NE(pCamera, nullptr) << "the follow camera";
        // Until the camera has backed out behind the player; the first
        // stupid comes two seconds in.
        for (int frame = 0; frame < 30 && pCamera->IsPullingBack(); ++frame)
        {
            Frame();
        }
        ASSERT_FALSE(pCamera->IsPullingBack());

        Stupid* pFirst = 0;
        for (Stupid* pStupid : ObjectsOf<Stupid>(m_pRunning->GetLevel()))
        {
            EXPECT_EQ(pStupid->GetState(), OUT_OF_PLAY) << "not awake yet";
            if (!pFirst || pStupid->GetAppearanceDelay() < pFirst->GetAppearanceDelay())
            {
                pFirst = pStupid;
            }
        }
        ASSERT_NE(pFirst, nullptr);
        EXPECT_TRUE(InView(pCamera, pFirst->GetBoundingSphere()->GetCentre()));

        int shedsInView = 0;
        for (Shed* pShed : ObjectsOf<Shed>(m_pRunning->GetLevel()))
        {
            shedsInView += InView(pCamera, pShed->GetBoundingSphere()->GetCentre());
        }
        EXPECT_GE(shedsInView, 1);

        // It wakes and walks off in its initial direction, away from the
        // camera, still in view half a second on.
        const Orientation start = *pFirst->GetOrientation();
        for (int frame = 0; frame < 90 && pFirst->GetState() != UNKNOWN; ++frame)
        {
            Frame();
        }
        ASSERT_EQ(pFirst->GetState(), UNKNOWN);
        Frames(15);
        const Orientation* pWalked = pFirst->GetOrientation();
        EXPECT_EQ(pWalked->yRot, pFirst->GetInitialDirection());
        const float rad = pFirst->GetInitialDirection() * 3.14159265f / 180;
        EXPECT_GT((pWalked->x - start.x) * std::sin(rad) + (pWalked->z - start.z) * std::cos(rad), 1.5f);
        EXPECT_TRUE(InView(pCamera, pFirst->GetBoundingSphere()->GetCentre()));
    }
}

} // namespace
