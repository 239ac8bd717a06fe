// Level 1 of our data played with the player standing on a ramp dropped
// beside a tree, where a tester saw a thin green band lie across the view:
// the follow camera backs out behind the player and, while the player stands
// still, rises with them (six above the player's feet, so eight above the
// ground) into the tree's crown.  Frame by frame, the depth read back shows
// nothing cut by the near plane, where the crown's shapes used to be cut.
#include "engine/ThirdPersonCamera2.h"
#include "game/TakeableCrate.h"
#include "support/LevelObjects.h"
#include "support/NearPlanePixels.h"
#include "support/PlayedLevel.h"
#include "world/HeightServer.h"
#include "world/Level.h"
#include "world/SortScene.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Trevalder;

namespace
{

class RaisedStandView : public PlayedLevelTest
{
protected:
    ThirdPersonCamera2* Camera() { return dynamic_cast<ThirdPersonCamera2*>(m_pRunning->GetCamera().GetPtr()); }

    // A ramp of the level: the ground halfway along it lies halfway up.
    static bool IsRamp(TakeableCrate* pCrate)
    {
        const HeightServer* pVolume = pCrate->GetCollisionVol();
        const BoundingBox box = pVolume->GetBoundingBox();
        const float x = (box.xmin + box.xmax) / 2, z = (box.zmin + box.zmax) / 2;
        const HeightPoly* pTop = pVolume->GetHeightPoly(x, box.ymax + 1, z);
        return pTop && std::fabs(pTop->GetY(x, z) - (box.ymin + box.ymax) / 2) < 0.1f;
    }

    // The ramp dropped at (x, z), rising towards -x as the generator lays
    // it, and the player on its slope near the top, facing -z, standing
    // still.
    void StandOnRamp(TakeableCrate* pRamp, float x, float z)
    {
        Orientation ramp = *pRamp->GetOrientation();
        ramp.x = x;
        ramp.z = z;
        pRamp->SetOrientation(ramp);
        Orientation stand = *m_pPlayer->GetOrientation();
        stand.x = x - 0.5f;
        stand.y = 3;
        stand.z = z;
        stand.SetYRot(180);
        m_pPlayer->SetOrientation(stand);
        for (int frame = 0; frame < 60 && !m_pPlayer->IsFalling(); ++frame)
        {
            Frame();
        }
        for (int frame = 0; frame < 150 && m_pPlayer->IsFalling(); ++frame)
        {
            Frame();
        }
        ASSERT_FALSE(m_pPlayer->IsFalling());
        ASSERT_GT(m_pPlayer->GetOrientation()->y, 1.0f) << "on the ramp";
    }

    // The camera swung behind the player (the Z button), backed out.
    void BackOut()
    {
        Camera()->QuickSwingBehind();
        Frame();
        for (int frame = 0; frame < 60 && Camera()->IsPullingBack(); ++frame)
        {
            Frame();
        }
        ASSERT_FALSE(Camera()->IsPullingBack());
    }
};

} // namespace

TEST_F(RaisedStandView, NothingIsCutAsTheCameraRisesIntoACrown)
{
    ASSERT_EQ(m_pRunning->GetLevel()->GetId(), 0);
    ASSERT_NE(Camera(), nullptr) << "the follow camera";
    Level* pLevel = m_pRunning->GetLevel();

    // The crown nearest the player's start, and a ramp.
    const VertexBase start = m_pPlayer->GetOrientation()->GetVertex();
    SolidComponent* pCrown = 0;
    for (SortScene* pTrees : ObjectsOf<SortScene>(pLevel))
    {
        for (const SharedPtr<SolidComponent>& pPiece : pTrees->GetPieces())
        {
            // The crowns are the pieces high above the ground; the others
            // are the cores that carry them.
            const BoundingSphere* pSphere = pPiece->GetBoundingSphere();
            if (pSphere->GetCentre().y > 6 &&
                (!pCrown || DistanceSquared(start, pSphere->GetCentre()) <
                                DistanceSquared(start, pCrown->GetBoundingSphere()->GetCentre())))
            {
                pCrown = pPiece.GetPtr();
            }
        }
    }
    ASSERT_NE(pCrown, nullptr);
    TakeableCrate* pRamp = 0;
    for (TakeableCrate* pCrate : ObjectsOf<TakeableCrate>(pLevel))
    {
        pRamp = pRamp ? pRamp : (IsRamp(pCrate) ? pCrate : 0);
    }
    ASSERT_NE(pRamp, nullptr);

    // Where the camera comes to rest behind a player on the ramp, tried
    // where the ramp lies, away from the trees.
    const Orientation ramp = *pRamp->GetOrientation();
    StandOnRamp(pRamp, ramp.x, ramp.z);
    BackOut();
    const float behindX = Camera()->GetOrientation()->x - m_pPlayer->GetOrientation()->x;
    const float behindZ = Camera()->GetOrientation()->z - m_pPlayer->GetOrientation()->z;

    // The ramp dropped so that the camera rests 1.4 beside the crown's
    // axis, inside the crown once it has risen.
    const VertexBase axis = pCrown->GetBoundingSphere()->GetCentre();
    StandOnRamp(pRamp, axis.x + 1.4f - behindX + 0.5f, axis.z - behindZ);
    BackOut();

    // Standing still: after a while the camera rises to six above the
    // player's feet, through the crown's underside, and stays there.
    const float top = m_pPlayer->GetOrientation()->y + 6;
    int cutFrames = 0, frames = 0, risen = 0;
    for (; frames < 450 && risen < 30; ++frames)
    {
        Frame();
        cutFrames += CountNearPlanePixels(GlContext::WIDTH, GlContext::HEIGHT) > 0 ? 1 : 0;
        risen += Camera()->GetOrientation()->y > top - 0.01f ? 1 : 0;
    }
    EXPECT_EQ(risen, 30) << "the camera rose to the top";
    const VertexBase eye = Camera()->GetOrientation()->GetVertex();
    const BoundingSphere* pSphere = pCrown->GetBoundingSphere();
    EXPECT_LT(std::sqrt(SquareDist(eye, pSphere->GetCentre())), pSphere->GetRadius()) << "in the crown";
    EXPECT_EQ(cutFrames, 0) << "of " << frames << " frames";
}
