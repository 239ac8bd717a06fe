/*
 * Each Draw aims the view from the camera's own position at its target object's vertex;
 * DrawRotation applies only the negated yaw.
 */
#include "engine/SimpleTargetCamera.h"

#include "world/GameObject.h"

#include <GL/gl.h>

namespace Trevalder
{

SimpleTargetCamera::SimpleTargetCamera() {}

SimpleTargetCamera::~SimpleTargetCamera() {}

void SimpleTargetCamera::Draw()
{
    Orientation* pTarget = m_pTarget ? m_pTarget->GetOrientation() : 0;
    if (pTarget)
    {
        LookAt(pTarget->GetVertex());
    }
}

void SimpleTargetCamera::DrawRotation()
{
    glRotatef(-m_orientation.yRot, 0, 1, 0);
}

void SimpleTargetCamera::SetTarget(GameObject* pTarget)
{
    m_pTarget = pTarget;
}

} // namespace Trevalder
