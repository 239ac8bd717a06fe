// A sphere around a scene node or game object, in world coordinates for
// scene nodes.  Radius 0 marks a point: frustum culling never rejects it and
// it intersects no other sphere; merging a point into a sphere leaves the
// sphere unchanged.
#ifndef TREVALDER_BOUNDING_SPHERE_H
#define TREVALDER_BOUNDING_SPHERE_H

#include "foundation/MgcDistance.h"
#include "foundation/VertexBase.h"

namespace Trevalder
{

class File;
class SolidLeaf;

class BoundingSphere
{
public:
    BoundingSphere() : m_radius(0) {}
    BoundingSphere(const VertexBase& centre, float radius) : m_centre(centre), m_radius(radius) {}

    // Reads the sphere record: x, y, z of the centre and the radius.  Reports
    // "Failed to load bounding sphere centre" or "... radius" and returns
    // false on a missing value; the sphere changes only when all four were read.
    bool Load(File* pFile);
    // Writes "// Sphere x, y, z, r" and the four values; false when a write
    // fails.
    bool Save(File* pFile) const;

    const VertexBase& GetCentre() const { return m_centre; }
    void SetCentre(const VertexBase& centre) { m_centre = centre; }
    float GetRadius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }

    // Spheres are not drawn.
    void Draw() const {}

    // False when either radius is below 5e-05 in magnitude; otherwise whether
    // the centres are closer than the sum of the radii (touching is not enough).
    bool Intersects(const BoundingSphere& other) const;
    // Whether the segment comes within the radius of the centre (touching
    // counts).  The segment has no thickness; the float is not used.
    bool Intersects(const Mgc::Segment3& segment, float unused) const;
    bool Intersects(const VertexBase& a, const VertexBase& b, float unused) const;

    // This sphere becomes the merge of itself and other (see operator+).
    BoundingSphere& operator+=(const BoundingSphere& other);

    // The sphere around the leaf mesh's world positions (computed just before
    // by the leaf): centred on the middle of their extent, reaching the
    // farthest of them.  A leaf without polygons leaves the sphere unchanged.
    void SetFromLeaf(const SolidLeaf& leaf);

private:
    VertexBase m_centre;
    float m_radius;
};

// The smallest sphere holding both; b of radius exactly 0 gives a unchanged.
BoundingSphere operator+(const BoundingSphere& a, const BoundingSphere& b);

// Centres within 5e-05 per coordinate and radii exactly equal.
bool operator==(const BoundingSphere& a, const BoundingSphere& b);

} // namespace Trevalder

#endif
