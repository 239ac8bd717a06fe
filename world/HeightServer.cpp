/*
 * Holds a level's triangles, split into walkable height polys and wall polys, plus a box around
 * every vertex inserted. The ground queries scan the height polys, checking the x-z box and
 * outline, then the plane height against a vertical window. The wall queries first reject by the
 * box, then test each wall against the move from one sphere to another. Results point into the
 * server's own vectors, so they stay valid only until the next insertion or clear.
 */
#include "world/HeightServer.h"

#include "foundation/MgcVertex.h"
#include "scene/BoundingSphere.h"

namespace Trevalder
{

// A height below any expected ground, used as the starting best and as the default floor of the
// window.
const float HeightServer::BadHeight = -1000.0f;

HeightServer::HeightServer()
{
}

void HeightServer::Clear()
{
    m_heightPolys.clear();
    m_wallPolys.clear();
    m_box = BoundingBox();
}

void HeightServer::InsertPoly(const Plane& plane)
{
    if (plane.IsHeightPoly())
    {
        HeightPoly poly(plane);
        poly.CreateBoundingBox();
        AddHeightPoly(poly);
    }
    else
    {
        m_wallPolys.push_back(WallPoly(plane));
    }
    // Both kinds grow the box, so areas with walls only still pass the quick reject.
    for (unsigned i = 0; i < 3; ++i)
    {
        const VertexBase& v = plane.GetVertex(i);
        m_box.SetIf(v.x, v.y, v.z);
    }
}

void HeightServer::AddHeightPoly(const HeightPoly& poly)
{
    m_heightPolys.push_back(poly);
}

void HeightServer::AddHeightServer(const HeightServer& other)
{
    // Copy the counts first: other may be this very server.
    std::size_t heights = other.m_heightPolys.size();
    std::size_t walls = other.m_wallPolys.size();
    for (std::size_t i = 0; i < heights; ++i)
    {
        m_heightPolys.push_back(other.m_heightPolys[i]);
    }
    for (std::size_t i = 0; i < walls; ++i)
    {
        m_wallPolys.push_back(other.m_wallPolys[i]);
    }
    // The box is widened to cover the other server's box too.
    m_box.Union(other.m_box);
}

const HeightPoly* HeightServer::GetHeightPoly(float x, float yMax, float yMin, float z) const
{
    const HeightPoly* pBest = 0;
    float best = BadHeight;
    for (const HeightPoly& poly : m_heightPolys)
    {
        if (!poly.IsIn(x, z))
        {
            continue;
        }
        float y = poly.GetY(x, z);
        // Keeps the highest height within [yMin, yMax]; on a tie the earlier poly stays.
        if (y >= yMin && y <= yMax && y > best)
        {
            best = y;
            pBest = &poly;
        }
    }
    return pBest;
}

const HeightPoly* HeightServer::GetHeightPoly(float x, float yMax, float z) const
{
    // With no floor given, the window reaches down to BadHeight.
    return GetHeightPoly(x, yMax, BadHeight, z);
}

void HeightServer::GetAllHeightPolys(float x, float yMax, float yMin, float z,
                                     std::list<const HeightPoly*>* pOut) const
{
    float last = BadHeight;
    for (const HeightPoly& poly : m_heightPolys)
    {
        if (!poly.IsIn(x, z))
        {
            continue;
        }
        float y = poly.GetY(x, z);
        // A poly is added only if its height is at least that of the last one added, so the list
        // rises in height; a lower poly met later in the scan is skipped.
        if (y >= yMin && y <= yMax && y >= last)
        {
            last = y;
            pOut->push_back(&poly);
        }
    }
}

void HeightServer::GetAllHeightPolys(float x0, float x1, float yMax, float yMin, float z0, float z1,
                                     std::list<const HeightPoly*>* pOut) const
{
    float cx = (x0 + x1) * 0.5f;
    float cz = (z0 + z1) * 0.5f;
    for (const HeightPoly& poly : m_heightPolys)
    {
        // A corner test against each poly's box, then the height of the poly's plane at the
        // rectangle's centre, which may lie outside the triangle.
        if (!poly.IsInBox(x0, x1, z0, z1))
        {
            continue;
        }
        float y = poly.GetY(cx, cz);
        if (y >= yMin && y <= yMax)
        {
            pOut->push_back(&poly);
        }
    }
}

void HeightServer::GetHeightPolysOverlapping(float x0, float x1, float yMax, float yMin, float z0, float z1,
                                             std::vector<const HeightPoly*>* pOut) const
{
    float cx = (x0 + x1) * 0.5f;
    float cz = (z0 + z1) * 0.5f;
    for (const HeightPoly& poly : m_heightPolys)
    {
        // Unlike the corner test above, this is a true overlap of the two x-z boxes, so a
        // rectangle that encloses a poly's box counts.
        if (poly.GetMaxX() < x0 || poly.GetMinX() > x1 || poly.GetMaxZ() < z0 || poly.GetMinZ() > z1)
        {
            continue;
        }
        float y = poly.GetY(cx, cz);
        if (y >= yMin && y <= yMax)
        {
            pOut->push_back(&poly);
        }
    }
}

bool HeightServer::GetHeight(float x, float z, float* pHeight) const
{
    bool found = false;
    float best = BadHeight;
    for (const HeightPoly& poly : m_heightPolys)
    {
        if (poly.IsIn(x, z))
        {
            found = true;
            float y = poly.GetY(x, z);
            if (y > best)
            {
                best = y;
            }
        }
    }
    // When nothing is hit, *pHeight is left as the caller had it.
    if (found)
    {
        *pHeight = best;
    }
    return found;
}

bool HeightServer::QuickIntersectReject(const BoundingSphere& from, const BoundingSphere& to) const
{
    const VertexBase& a = from.GetCentre();
    const VertexBase& b = to.GetCentre();
    float ra = from.GetRadius();
    float rb = to.GetRadius();
    const float lo[3] = {m_box.xmin, m_box.ymin, m_box.zmin};
    const float hi[3] = {m_box.xmax, m_box.ymax, m_box.zmax};
    const float ca[3] = {a.x, a.y, a.z};
    const float cb[3] = {b.x, b.y, b.z};
    for (int k = 0; k < 3; ++k)
    {
        // Rejects when both spheres lie wholly beyond the same face of the box. Example: xmin 0,
        // centres at x -5 and -3 with radius 1 reach only -4 and -2.
        if (lo[k] > ca[k] + ra && lo[k] > cb[k] + rb)
        {
            return true;
        }
        if (hi[k] < ca[k] - ra && hi[k] < cb[k] - rb)
        {
            return true;
        }
    }
    return false;
}

const WallPoly* HeightServer::Intersects(const BoundingSphere& from, const BoundingSphere& to) const
{
    if (QuickIntersectReject(from, to))
    {
        return 0;
    }
    for (const WallPoly& wall : m_wallPolys)
    {
        // Returns the first wall hit in insertion order.
        if (wall.Intersects(from, to))
        {
            return &wall;
        }
    }
    return 0;
}

bool HeightServer::Intersects(const BoundingSphere& from, const BoundingSphere& to,
                              std::vector<WallPoly>* pOut) const
{
    if (QuickIntersectReject(from, to))
    {
        return false;
    }
    for (const WallPoly& wall : m_wallPolys)
    {
        if (wall.Intersects(from, to))
        {
            pOut->push_back(wall);
        }
    }
    // True whenever pOut ends non-empty, counting entries it held before the call.
    return !pOut->empty();
}

bool HeightServer::Intersects(const VertexBase& p1, const VertexBase& p2, float r) const
{
    // A sphere of radius r at each end stands for a moving body of that radius.
    return Intersects(BoundingSphere(p1, r), BoundingSphere(p2, r)) != 0;
}

bool HeightServer::Intersects(const Mgc::Segment3& segment, float r) const
{
    return Intersects(FromMgc(segment.origin), FromMgc(segment.End()), r);
}

bool HeightServer::IntersectsCeiling(const BoundingSphere& from, const BoundingSphere& to) const
{
    if (QuickIntersectReject(from, to))
    {
        return false;
    }
    for (const WallPoly& wall : m_wallPolys)
    {
        // Only walls marked as ceilings are tested.
        if (wall.IsCeiling() && wall.IntersectsCeiling(from, to))
        {
            return true;
        }
    }
    return false;
}

bool Intersects(const HeightServer&, const HeightServer&)
{
    return false;
}

} // namespace Trevalder
