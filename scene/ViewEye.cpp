#include "scene/ViewEye.h"

#include "foundation/Matrix.h"

#include <cmath>

namespace Trevalder
{

bool ViewEye::ReadCurrent()
{
    Matrix modelView, projection;
    modelView.ModelView();
    projection.Projection();
    return Set(modelView, projection);
}

bool ViewEye::Set(const Matrix& modelView, const Matrix& projection)
{
    m_position = VertexBase(0, 0, 0);
    m_reach = 0;
    // A perspective projection takes w from -z alone; an orthographic one
    // keeps w = 1.
    const float tolerance = 1e-6f;
    bool perspective = std::fabs(projection[11] + 1) < tolerance && std::fabs(projection[3]) < tolerance &&
                       std::fabs(projection[7]) < tolerance && std::fabs(projection[15]) < tolerance;
    if (!perspective || projection[0] == 0 || projection[5] == 0 || projection[10] == 1)
    {
        return false;
    }
    Matrix inverse;
    if (!modelView.inverse(&inverse))
    {
        return false;
    }
    // The eye is the eye space's origin, taken back into the world.
    m_position = VertexBase(inverse[12], inverse[13], inverse[14]);

    // Near-plane distance and the rectangle's half sides at it; elements 8
    // and 9 shift the rectangle off the axis in a frustum that is not
    // centred on it.
    float nearDistance = projection[14] / (projection[10] - 1);
    float halfWidth = nearDistance * (1 + std::fabs(projection[8])) / std::fabs(projection[0]);
    float halfHeight = nearDistance * (1 + std::fabs(projection[9])) / std::fabs(projection[5]);
    m_reach = std::sqrt(nearDistance * nearDistance + halfWidth * halfWidth + halfHeight * halfHeight);
    return true;
}

} // namespace Trevalder
