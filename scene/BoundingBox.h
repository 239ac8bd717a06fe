// An axis-aligned box: crates' collision boxes, height-server extents,
// picking, the room builders and the AI.  Callers start an empty box as
// (1000, -1000, 1000, -1000, 1000, -1000) and grow it; an empty box has a
// minimum above its maximum, so its sizes read as 0, never negative.
#ifndef TREVALDER_BOUNDING_BOX_H
#define TREVALDER_BOUNDING_BOX_H

namespace Trevalder
{

class BoundingSphere;
class SolidComponent;
class SolidComposite;
class SolidLeaf;

class BoundingBox
{
public:
    // The empty box, ready to grow.
    BoundingBox();
    BoundingBox(float xmin, float xmax, float ymin, float ymax, float zmin, float zmax);

    // Grows the box to hold the point (each axis and end tested on its own).
    void SetIf(float x, float y, float z);
    // Per axis the smaller minimum and the larger maximum.
    void Union(const BoundingBox& other);

    // True when the boxes overlap by more than 5e-05 on every axis (boxes
    // that share a face do not intersect).
    bool Intersects(const BoundingBox& other) const;
    // The same test against the cube around the sphere.
    bool Intersects(const BoundingSphere& sphere) const;

    // The box becomes the cube around the sphere.
    void SetFromSphere(const BoundingSphere& sphere);
    void Translate(float dx, float dy, float dz);
    // Turns the x-z corners about the Y axis and takes their bounds; y stays.
    void RotateY(float degrees);

    // Grow the box by the model-space positions of every solid leaf mesh of
    // the tree, no orientation applied at any level.  Other nodes add nothing.
    void SetFromSolid(SolidComponent* pNode);
    void SetFromComposite(SolidComposite* pComposite);
    void SetFromLeaf(SolidLeaf* pLeaf);

    // The six faces as quads, with no colour, normal or texture of their own.
    void DrawSolid() const;

    // The extent along each axis; 0 for a box that holds nothing on that axis.
    bool IsEmpty() const;
    float GetXSize() const;
    float GetYSize() const;
    float GetZSize() const;

    float xmin;
    float xmax;
    float ymin;
    float ymax;
    float zmin;
    float zmax;
};

} // namespace Trevalder

#endif
