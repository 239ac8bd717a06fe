// The collision geometry of a scene node, object or character: walkable
// triangles (height polys) and wall triangles, each list in insertion order,
// and the box of everything inserted or merged.
//
// Ground queries find the highest height poly under a point within a height
// band; wall queries sweep a sphere from one position to another.  Every
// query walks the lists; the server's box and each height poly's x-z box are
// the only culling, so servers are kept small.  A plain value: copying copies
// every triangle.
#ifndef TREVALDER_HEIGHT_SERVER_H
#define TREVALDER_HEIGHT_SERVER_H

#include "foundation/MgcDistance.h"
#include "scene/BoundingBox.h"
#include "world/HeightPoly.h"
#include "world/WallPoly.h"

#include <list>
#include <vector>

namespace Trevalder
{

class BoundingSphere;

class HeightServer
{
public:
    // The height that stands for "no ground": never returned by the ground
    // queries.
    static const float BadHeight;

    // No triangles; the box empty (1000 / -1000 on every axis).
    HeightServer();

    void Clear();

    // Ground when the plane's normal y exceeds 0.7, a wall otherwise; the box
    // grows by the three corners.
    void InsertPoly(const Plane& plane);
    // Appends a copy; the box is not touched.
    void AddHeightPoly(const HeightPoly& poly);
    // Appends copies of all of other's height polys, then of its walls, and
    // unites the boxes.
    void AddHeightServer(const HeightServer& other);

    int GetNumHeightPolys() const { return static_cast<int>(m_heightPolys.size()); }
    int GetNumWallPolys() const { return static_cast<int>(m_wallPolys.size()); }
    // The caller keeps the index in range.
    const HeightPoly& GetHeightPoly(int i) const { return m_heightPolys[i]; }
    const WallPoly& GetWallPoly(int i) const { return m_wallPolys[i]; }
    const BoundingBox& GetBoundingBox() const { return m_box; }

    // The highest height poly containing (x, z) whose height there lies in
    // [yMin, yMax]; of two at the same height the earlier.  Heights at or
    // below BadHeight are never found.  Null when none.
    const HeightPoly* GetHeightPoly(float x, float yMax, float yMin, float z) const;
    const HeightPoly* GetHeightPoly(float x, float yMax, float z) const;

    // Appends, in list order, each height poly containing (x, z) with its
    // height in [yMin, yMax] and at least as high as the last one appended.
    void GetAllHeightPolys(float x, float yMax, float yMin, float z,
                           std::list<const HeightPoly*>* pOut) const;
    // Appends, in list order, each height poly with a corner of the rectangle
    // in its box and its height at the rectangle's centre in [yMin, yMax].
    void GetAllHeightPolys(float x0, float x1, float yMax, float yMin, float z0, float z1,
                           std::list<const HeightPoly*>* pOut) const;
    // Appends, in list order, each height poly whose box overlaps the
    // rectangle at all (a poly lying wholly inside it included) and whose
    // height at the rectangle's centre lies in [yMin, yMax].  Shadows use it:
    // a shadow larger than one triangle covers triangles no corner touches.
    void GetHeightPolysOverlapping(float x0, float x1, float yMax, float yMin, float z0, float z1,
                                   std::vector<const HeightPoly*>* pOut) const;

    // True with the highest ground under (x, z) (never below BadHeight) in
    // *pHeight; false, leaving it alone, when no height poly contains (x, z).
    bool GetHeight(float x, float z, float* pHeight) const;

    // True when, on some axis, the box lies wholly beyond both spheres on
    // the same side.
    bool QuickIntersectReject(const BoundingSphere& from, const BoundingSphere& to) const;

    // The first wall hit by a sphere moving from `from` to `to`, or null.
    const WallPoly* Intersects(const BoundingSphere& from, const BoundingSphere& to) const;
    // Appends a copy of every wall hit; true when *pOut then holds any wall.
    bool Intersects(const BoundingSphere& from, const BoundingSphere& to,
                    std::vector<WallPoly>* pOut) const;
    // A sphere of radius r moving from p1 to p2 (along the segment).
    bool Intersects(const VertexBase& p1, const VertexBase& p2, float r) const;
    bool Intersects(const Mgc::Segment3& segment, float r) const;
    // Whether the moving sphere hits a wall that counts as a ceiling.
    bool IntersectsCeiling(const BoundingSphere& from, const BoundingSphere& to) const;

private:
    std::vector<HeightPoly> m_heightPolys;
    std::vector<WallPoly> m_wallPolys;
    BoundingBox m_box;
};

// Always false; kept for callers that test two servers against each other.
bool Intersects(const HeightServer& a, const HeightServer& b);

} // namespace Trevalder

#endif
