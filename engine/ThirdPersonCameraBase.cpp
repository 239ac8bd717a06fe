/*
 * Holds the tuning and the small steps that the camera rules are built from, all acting on
 * m_orientation. Heights are clamped with min or max against the player's y. Horizontal following
 * relies on TrackPlayer having stored the player's last two positions. RefreshHeightServer refills
 * the height server around the camera, and Collision and ClampToGround query only what it holds.
 */
#include "engine/ThirdPersonCameraBase.h"

#include "engine/Engine.h"
#include "foundation/Geometry.h"
#include "world/CharacterGameObject.h"
#include "world/Level.h"
#include "world/Player.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace Trevalder
{

// The sphere starts at the camera's vertex with radius 0.5. The other defaults stand until
// GetConfigValues replaces them.
ThirdPersonCameraBase::ThirdPersonCameraBase()
    : m_previousPlayerX(0), m_previousPlayerZ(0), m_lastPlayerX(0), m_lastPlayerZ(0),
      m_boundingSphere(m_orientation.GetVertex(), 0.5f), m_quickSwing(false), m_distance(4.0f), m_behindMin(2.0f),
      m_behindMax(6.0f), m_heightMax(3.0f), m_heightMin(1.0f), m_idleRaiseTime(2.0f), m_idleSwingSpeed(30.0f),
      m_quickSwingSpeed(120.0f), m_raiseSpeed(0.25f), m_lowerSpeed(1.5f), m_lookAbove(2.0f), m_dropExtra(4.0f),
      m_minAbsHeight(0), m_maxAbsHeight(30.0f)
{
}

void ThirdPersonCameraBase::Draw()
{
    Orientation* pPlayer = GetPlayerOrientation();
    if (pPlayer)
    {
        LookAt(VertexBase(pPlayer->x, pPlayer->y + m_lookAbove, pPlayer->z));
    }
}

void ThirdPersonCameraBase::DrawRotation()
{
    glRotatef(-m_orientation.yRot, 0, 1, 0);
}

void ThirdPersonCameraBase::GetConfigValues()
{
    Engine* pEngine = Engine::Instance();
    m_behindMin = pEngine->GetConfigFloat("cam_behind_min");
    m_behindMax = pEngine->GetConfigFloat("cam_behind_max");
    m_idleSwingSpeed = pEngine->GetConfigFloat("cam_idle_swing_vel");
    m_idleRaiseTime = pEngine->GetConfigFloat("cam_idle_raise_t");
    m_raiseSpeed = pEngine->GetConfigFloat("cam_raise_v");
    m_heightMax = pEngine->GetConfigFloat("cam_height_max");
    m_heightMin = pEngine->GetConfigFloat("cam_height_min");
    m_quickSwingSpeed = pEngine->GetConfigFloat("cam_quick_swing_v");
    m_lowerSpeed = pEngine->GetConfigFloat("cam_lower_v");
    m_lookAbove = pEngine->GetConfigFloat("cam_look_above");
    m_dropExtra = pEngine->GetConfigFloat("cam_drop_extra");
    m_minAbsHeight = pEngine->GetConfigFloat("cam_min_abs_height");
    m_maxAbsHeight = pEngine->GetConfigFloat("cam_max_abs_height");
}

void ThirdPersonCameraBase::RefreshHeightServer(Level* pLevel)
{
    // Cleared first, so a null level leaves no geometry: Collision then finds nothing and
    // ClampToGround leaves y alone.
    m_heightServer.Clear();
    if (!pLevel)
    {
        return;
    }
    // Gather around where the camera is now, not where it last collided.
    m_boundingSphere.SetCentre(m_orientation.GetVertex());
    pLevel->GetHeightServer(&m_heightServer, m_boundingSphere);
}

void ThirdPersonCameraBase::Z(bool pressed)
{
    if (!pressed)
    {
        return;
    }
    Player* pPlayer = Engine::Instance()->GetPlayer();
    if (!pPlayer)
    {
        return;
    }
    pPlayer->ResetPieceCanRotate();
    if (!pPlayer->IsFalling())
    {
        QuickSwingBehind();
    }
}

void ThirdPersonCameraBase::RotateCameraHoriz(float degrees)
{
    Orientation* pPlayer = GetPlayerOrientation();
    if (!pPlayer)
    {
        return;
    }
    float dx = 0;
    float dz = 0;
    // RotateHelper gives the offsets that turn the camera's point about the player's. Only x and z
    // move; heading and height stay as they are.
    RotateHelper(pPlayer->x, pPlayer->z, m_orientation.x, m_orientation.z, degrees, &dx, &dz);
    m_orientation.x += dx;
    m_orientation.z += dz;
}

void ThirdPersonCameraBase::OnMouseDrag(int dx, int dy)
{
    Orientation* pPlayer = GetPlayerOrientation();
    if (!pPlayer)
    {
        return;
    }
    RotateCameraHoriz(static_cast<float>(dx));
    // A quarter unit of height per pixel. The upper clamp comes first, so when the player stands
    // within 1 of the maximum absolute height, the lower bound wins.
    float h = m_orientation.y + dy * 0.25f;
    h = std::min(h, m_maxAbsHeight);
    h = std::max(h, pPlayer->y + 1.0f);
    // The rest height is kept above the player, like every other height the
    // cameras aim for: raised with the camera, never lowered to 4 or less.
    float above = h - pPlayer->y;
    // For example, with height max 3, a drag to 3.5 above the player sets it to 3.5. At 5 above
    // with height max 6, it becomes 5.
    if (above > m_heightMax || above > 4.0f)
    {
        m_heightMax = above;
    }
    m_orientation.y = h;
}

bool ThirdPersonCameraBase::Collision(const Orientation& from, const Orientation& to)
{
    // The sphere is recentred on the camera's current pose, which in Update is already the
    // destination. Only its radius is used for the swept test.
    m_boundingSphere.SetCentre(m_orientation.GetVertex());
    float r = m_boundingSphere.GetRadius();
    return m_heightServer.Intersects(BoundingSphere(from.GetVertex(), r), BoundingSphere(to.GetVertex(), r)) != 0;
}

bool ThirdPersonCameraBase::OverlookDrop()
{
    Orientation* pPlayer = GetPlayerOrientation();
    if (!pPlayer)
    {
        return false;
    }
    float drop = m_pPlayer->DropAhead();
    // A drop smaller than this counts as flat ground.
    if (drop < 0.00005f)
    {
        return false;
    }
    float dt = Engine::Instance()->GetDeltaTime();
    // The cap grows with the drop: player y 0, height max 3, drop 2 and drop extra 4 give 11.
    // Because this is a min, a camera already above the cap is brought down to it at once.
    m_orientation.y = std::min(m_orientation.y + m_raiseSpeed * dt, pPlayer->y + m_heightMax + drop * m_dropExtra);
    return true;
}

void ThirdPersonCameraBase::TrackPlayer(const Orientation& p)
{
    m_previousPlayerX = m_lastPlayerX;
    m_previousPlayerZ = m_lastPlayerZ;
    m_lastPlayerX = p.x;
    m_lastPlayerZ = p.z;
}

void ThirdPersonCameraBase::RecalcHeadingAndDistance(const Orientation& p)
{
    double dx = m_orientation.x - p.x;
    double dz = m_orientation.z - p.z;
    // Negated and shifted by 90, the bearing matches the heading RecalcSwing places from. A camera
    // at +x from the player gives -90; one at +z gives -180.
    m_orientation.SetYRot(static_cast<float>(-std::atan2(dz, dx) * 180.0 / PI - 90.0));
    // The distance is horizontal only; height is ignored.
    m_distance = static_cast<float>(std::sqrt(dx * dx + dz * dz));
}

void ThirdPersonCameraBase::ClampToGround()
{
    const HeightPoly* pGround = m_heightServer.GetHeightPoly(m_orientation.x, m_orientation.y, m_orientation.z);
    if (!pGround)
    {
        return;
    }
    float groundY = pGround->GetY(m_orientation.x, m_orientation.z);
    // This only raises the camera: one already higher above the ground is left where it is.
    if (m_orientation.y - groundY < m_heightMin)
    {
        m_orientation.y = groundY + m_heightMin;
    }
}

void ThirdPersonCameraBase::FollowPlayerDisplacement()
{
    // Uses the step TrackPlayer recorded, so TrackPlayer must run earlier in the same frame, or an
    // older frame's step is repeated.
    m_orientation.x += m_lastPlayerX - m_previousPlayerX;
    m_orientation.z += m_lastPlayerZ - m_previousPlayerZ;
}

void ThirdPersonCameraBase::RiseWhileIdle(const Orientation& p)
{
    if (m_pPlayer->GetIdleTime() > m_idleRaiseTime)
    {
        float dt = Engine::Instance()->GetDeltaTime();
        // Because this is a min, it also pulls a camera above p.y + height max straight down to
        // it.
        m_orientation.y = std::min(m_orientation.y + m_raiseSpeed * dt, p.y + m_heightMax);
    }
}

void ThirdPersonCameraBase::SinkWhileMoving(const Orientation& p)
{
    float dt = Engine::Instance()->GetDeltaTime();
    // Because this is a max, a camera below p.y + height min is lifted to it at once.
    m_orientation.y = std::max(m_orientation.y - m_lowerSpeed * dt, p.y + m_heightMin);
}

void ThirdPersonCameraBase::KeepAboveMinimum()
{
    m_orientation.y = std::max(m_orientation.y, m_minAbsHeight);
}

} // namespace Trevalder
