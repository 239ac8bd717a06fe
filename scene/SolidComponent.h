// The scene node.  Everything drawn as part of a scene is a tree of nodes,
// each built from a scene file whose extension chooses the node's class
// (see CompositeFactory); LoadSolid is the one entry point for loading a
// room, a crate, a tree, a sky box or a letter of 3-D text.
//
// A node carries its placement in its parent's frame (an Orientation) and
// its bounding sphere in world coordinates.  A loaded tree is prepared once
// by its owner -- CreateBoundingSphere(identity), which also computes the
// world position of every leaf vertex, then StoreHeights(identity), which
// fills each solid leaf's height server -- and is then drawn every frame
// with CullDraw or Draw, updated where it animates, and asked for heights
// (AddHeights), segment hits (LineIntersects) and box hits (BoxIntersects).
//
// The Matrix given to StoreHeights, RecalculateAbsoluteCoords and
// CreateBoundingSphere maps the node's parent frame to world coordinates.
// Nodes are shared objects, always held through SharedPtr<SolidComponent>.
#ifndef TREVALDER_SOLID_COMPONENT_H
#define TREVALDER_SOLID_COMPONENT_H

#include "foundation/MgcDistance.h"
#include "foundation/Orientation.h"
#include "foundation/SharedPtr.h"
#include "scene/BoundingSphere.h"

#include <string>

namespace Trevalder
{

class BoundingBox;
class File;
class Frustum;
class HeightServer;
class Matrix;
class VisibilityGraph;

class SolidComponent : public Shareable
{
public:
    SolidComponent() {}
    ~SolidComponent() override {}

    // A new node equal to this one.
    virtual SharedPtr<SolidComponent> Clone() const = 0;
    // Draws the node in the current OpenGL model-view frame.
    virtual void Draw() = 0;
    // Draws the parts whose bounding spheres the frustum contains; returns
    // the number of polygons drawn.
    virtual int CullDraw(const Frustum& frustum) = 0;
    // Reads the node from the named scene file.
    virtual bool Load(const std::string& fileName) = 0;
    virtual int GetNumberOfPolygons() const = 0;

    virtual void Update() {}
    virtual void StoreHeights(const Matrix&) {}
    virtual void AddHeights(HeightServer*, const BoundingSphere&) {}
    virtual void RecalculateAbsoluteCoords(const Matrix&) {}
    virtual void CreateBoundingSphere(const Matrix&) {}
    virtual BoundingSphere* GetBoundingSphere() { return &m_boundingSphere; }
    virtual bool IsLeaf() const { return false; }
    virtual void DrawSphere() {}
    // Whether a sphere of the radius moving along the segment meets the node.
    virtual bool LineIntersects(const Mgc::Segment3&, float) const { return false; }
    virtual void AddVisibilityPoint(VisibilityGraph*) const {}
    virtual bool BoxIntersects(const BoundingBox&) const { return false; }

    // A new node of the class for the name's extension, loaded from the
    // file; null after a report ("Bad component type: " or "Failed to load
    // component: " and the name).  Every call builds a new node; only leaf
    // meshes are shared.  A file that names itself, directly or through the
    // files it names, fails with "Scene file contains itself: " and the name.
    static SharedPtr<SolidComponent> LoadSolid(const std::string& fileName);

    // The segment from `from` to `to`, swept with the radius.
    bool LineIntersects(const VertexBase& from, const VertexBase& to, float radius) const;

    // Applies the node's orientation to the current OpenGL matrix.
    void Orientate() const;
    // Reads the node's orientation as an orientation record.
    bool LoadOrientation(File* pFile);
    void SetOrientation(const Orientation& orientation) { m_orientation = orientation; }
    Orientation* GetOrientation() { return &m_orientation; }
    const Orientation* GetOrientation() const { return &m_orientation; }

protected:
    Orientation m_orientation;
    BoundingSphere m_boundingSphere;
};

} // namespace Trevalder

#endif
