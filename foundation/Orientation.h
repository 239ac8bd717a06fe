// The placement of a scene node, game object, camera or crate: a position
// and rotations about X, Y and Z in degrees.  A plain value of six floats
// that callers read and whose position they set directly.
//
// Applied to drawing, the translation comes first and then the X, Y and Z
// rotations (so a point is turned about Z first); TransformMatrix builds the
// same transform into a Matrix.  Equality is tolerant; the order is exact.
#ifndef TREVALDER_ORIENTATION_H
#define TREVALDER_ORIENTATION_H

#include "foundation/Angle.h"
#include "foundation/VertexBase.h"

namespace Trevalder
{

class File;
class Matrix;

class Orientation
{
public:
    Orientation() : x(0), y(0), z(0), xRot(0), yRot(0), zRot(0) {}

    // Reads the record: x, y, z, X, Y and Z rotation, one float line each,
    // stored as read.  On a missing value reports "Expected orientation X."
    // (Y., Z., X rotation., Y rotation., Z rotation.) and returns false;
    // values read before it stay.
    bool Load(File* pFile);

    // glTranslate by the position, then glRotate about X, Y and Z.
    void Draw() const;
    // glRotate about X, by the negated Y rotation about Y, about Z, then
    // glTranslate by the position.
    void DrawReverse() const;

    // *pM becomes the transform Draw() would apply on top of it.
    void TransformMatrix(Matrix* pM) const;

    // Store the angle with whole turns removed, keeping its sign: the result
    // lies strictly between -360 and 360 (370 -> 10, -370 -> -10, 720 -> 0).
    void SetXRot(float degrees);
    void SetYRot(float degrees);
    void SetZRot(float degrees);

    VertexBase GetVertex() const { return VertexBase(x, y, z); }

    // All six members, no wrapping.
    Orientation& operator+=(const Orientation& rhs);
    Orientation& operator-=(const Orientation& rhs);

    // All six members within 5e-05.
    bool operator==(const Orientation& rhs) const;
    bool operator!=(const Orientation& rhs) const { return !(*this == rhs); }
    // Exact lexicographic order on x, y, z, X, Y, Z rotation.
    bool operator<(const Orientation& rhs) const;

    // Position to the nearest multiple of positionGrid, rotations to the
    // nearest multiple of rotationGrid (halves away from zero).
    void SnapTo(float positionGrid, float rotationGrid);

    float x;
    float y;
    float z;
    float xRot;
    float yRot;
    float zRot;
};

Orientation operator+(const Orientation& a, const Orientation& b);
Orientation operator-(const Orientation& a, const Orientation& b);

// The orientation at fraction t from a to b, member by member; rotations are
// then wrapped as by the setters (no shortest-way turning: 350 to 10 at 0.5
// is 180).
Orientation Interpolate(const Orientation& a, const Orientation& b, float t);

// The orientation at the point, with no rotation: what an object placed by
// a point alone (a sphere's centre) answers for its orientation.
Orientation OrientationAt(const VertexBase& position);

} // namespace Trevalder

#endif
