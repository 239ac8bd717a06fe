/*
 * Getting down towards a crate. OnActivated fixes the height that counts as down, and
 * ContinueActivating first checks whether a plain path exists, switching to collecting if so.
 * Otherwise each Update chooses a heading once (SetDirection probes OFFSETS in order with
 * IsObstructed), then walks forward with the obstacle probe until the height is reached. The crate
 * is put out of play only while the headings are probed and gets its state back before the turn.
 */
#include "ai/AiJumpDownBehaviour.h"

#include "engine/EngineConfig.h"
#include "foundation/Angle.h"
#include "foundation/Geometry.h"
#include "foundation/ReadOnce.h"
#include "scene/BoundingSphere.h"
#include "world/CharacterGameObject.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace Trevalder
{

const float AiJumpDownBehaviour::SPEED = 1.0f;
const float AiJumpDownBehaviour::DROP = 2.0f;
const float AiJumpDownBehaviour::OFFSETS[NUM_OFFSETS] = {0,    30,  -30,  45,  -45,  60,  -60,  90,   -90,
                                                         120, -120, 135, -135, 150, -150, 165, -165, 180};

namespace
{
const float RAY_HEIGHT = 1.0f;
const float RAY_RADIUS = 0.1f;

float ReadRayLength()
{
    // The ray length comes from the engine configuration, looked up once through s_rayLength.
    return ConfigFloat("ai_los_ray_len");
}
// "ai_los_ray_len", read on first use.
ReadOnce<float> s_rayLength(&ReadRayLength);

float RayLength()
{
    return s_rayLength.Get();
}
} // namespace

void AiJumpDownBehaviour::OnActivated()
{
    m_activating = true;
    m_directionChosen = false;
    // Example: starting at y 5.0 the character is down at 3.0; starting at 1.5 the max clamps the
    // goal height to 0.
    m_targetHeight = std::max(0.0f, m_pCharacter ? m_pCharacter->GetPosition().y - DROP : 0.0f);
    m_speed = SPEED;
    if (m_pTarget)
    {
        PlaceApproach(&m_pApproach, m_pTarget.GetPtr());
    }
}

void AiJumpDownBehaviour::ContinueActivating()
{
    m_activating = false;
    if (!m_pTarget || !m_pCharacter)
    {
        return;
    }
    // A result of 0 means a path to the approach sphere was found, so walking there is enough.
    if (CreatePathTo(SharedPtr<GameObject>(m_pApproach.GetPtr())) == 0)
    {
        // The crate can be walked to: collect it instead.
        m_pCharacter->SetState(AI_COLLECT);
    }
}

void AiJumpDownBehaviour::Update()
{
    if (m_activating)
    {
        ContinueActivating();
        return;
    }
    // No steering while falling, and the heading is chosen only once the character stands again.
    if (!m_pCharacter || m_pCharacter->IsFalling())
    {
        return;
    }
    if (!m_directionChosen)
    {
        SetDirection();
    }
    m_pCharacter->SetForwardVel(m_speed);
    if (m_pCharacter->GetPosition().y <= m_targetHeight)
    {
        // The state change is made every frame the character is at or below the goal height.
        m_pCharacter->SetState(AI_COLLECT);
    }
    AvoidObstacles();
}

void AiJumpDownBehaviour::SetDirection()
{
    m_directionChosen = true;
    const VertexBase position = m_pCharacter->GetPosition();
    float bearing = m_pCharacter->GetOrientation()->yRot;
    const BoundingSphere* pSphere = m_pTarget ? m_pTarget->GetBoundingSphere() : 0;
    if (pSphere)
    {
        // Bearing from the crate's sphere centre to the character's position; without a sphere the
        // current facing is the base.
        bearing = Geometry::GetXZAngle(pSphere->GetCentre(), position);
    }
    // The crate itself is no obstacle to getting down towards it.
    const State state = m_pTarget ? m_pTarget->GetState() : UNKNOWN;
    if (m_pTarget)
    {
        m_pTarget->SetState(OUT_OF_PLAY);
    }
    int chosen = -1;
    // The loop stops at the first free offset, so headings nearer the bearing win. Example:
    // bearing 10 with 10 and 40 blocked picks offset -30, heading -20.
    for (int i = 0; i < NUM_OFFSETS && chosen < 0; ++i)
    {
        if (!IsObstructed(bearing + OFFSETS[i]))
        {
            chosen = i;
        }
    }
    if (m_pTarget)
    {
        // Restored before any early return, so a stuck character leaves the crate's state as it
        // found it.
        m_pTarget->SetState(state);
    }
    if (chosen < 0)
    {
        NoPath();
        return;
    }
    // One instant turn by the signed difference between the current yaw and the chosen heading.
    m_pCharacter->RotateY(AngleCompare::DegDiff(m_pCharacter->GetOrientation()->yRot, bearing + OFFSETS[chosen]));
}

bool AiJumpDownBehaviour::IsObstructed(float heading)
{
    const float length = RayLength();
    const float radians = DegToRad(heading);
    VertexBase a = m_pCharacter->GetPosition();
    a.y += RAY_HEIGHT;
    // Heading 0 points along +z and 90 along +x, hence sin for x and cos for z; the end point
    // stays level with the start.
    const VertexBase b(a.x + std::sin(radians) * length, a.y, a.z + std::cos(radians) * length);
    const HeightServer& server = m_pCharacter->GetHeightServer();
    // The sweep is tested from a to b and from b to a; a hit in either direction counts as
    // blocked.
    return server.Intersects(a, b, RAY_RADIUS) || server.Intersects(b, a, RAY_RADIUS);
}

void AiJumpDownBehaviour::NoPath()
{
    std::cout << "AI is stuck!" << std::endl;
}

} // namespace Trevalder
