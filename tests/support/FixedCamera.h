// A camera that stays at its eye and looks at one point, whatever the
// player does: each Draw puts it back there, so a view drawn again is the
// same view.
#ifndef TREVALDER_TEST_FIXED_CAMERA_H
#define TREVALDER_TEST_FIXED_CAMERA_H

#include "engine/Camera.h"
#include "foundation/VertexBase.h"
#include "support/TestValues.h"

namespace Trevalder
{

class FixedCamera : public Camera
{
public:
    FixedCamera(const VertexBase& eye, const VertexBase& target) : m_eye(eye), m_target(target) { Reset(); }
    void Reset() override
    {
        Camera::Reset();
        m_orientation = MakeOrientation(m_eye.x, m_eye.y, m_eye.z, 0, 0, 0);
    }
    void Draw() override
    {
        Reset();
        LookAt(m_target);
    }
    void DrawRotation() override {}

private:
    VertexBase m_eye;
    VertexBase m_target;
};

} // namespace Trevalder

#endif
