// Values the tests build again and again: the identity matrix and an
// orientation given in full.
#ifndef TREVALDER_TEST_VALUES_H
#define TREVALDER_TEST_VALUES_H

#include "foundation/Matrix.h"
#include "foundation/Orientation.h"

namespace Trevalder
{

inline Matrix IdentityMatrix()
{
    Matrix m;
    m.identity();
    return m;
}

// The angles are stored as given, not wrapped by the setters.
inline Orientation MakeOrientation(float x, float y, float z, float xRot, float yRot, float zRot)
{
    Orientation o;
    o.x = x;
    o.y = y;
    o.z = z;
    o.xRot = xRot;
    o.yRot = yRot;
    o.zRot = zRot;
    return o;
}

} // namespace Trevalder

#endif
