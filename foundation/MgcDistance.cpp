/*
 * Computes squared distances and intersection tests by widening each float vector into D3 doubles,
 * solving in the anonymous-namespace helpers, and narrowing only the final result to float.
 * Segment parameters are clamped to [0, 1]. Point-to-triangle finds the nearest feature by region
 * tests, or falls back to the three edges for a degenerate triangle. Segment-to-triangle returns 0
 * on a crossing through the inside, otherwise the least distance among the segment's ends and the
 * triangle's edges. The intersection tests compare those squared distances with a threshold.
 */
#include "foundation/MgcDistance.h"

#include <algorithm>
#include <cmath>

namespace Trevalder
{
namespace Mgc
{

namespace
{

// The routines compute in double so that long thin triangles and nearly
// parallel segments keep their precision.
struct D3
{
    double x, y, z;
    D3() : x(0), y(0), z(0) {}
    D3(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
    explicit D3(const Vector3& v) : x(v.x), y(v.y), z(v.z) {}
    D3 operator+(const D3& v) const { return D3(x + v.x, y + v.y, z + v.z); }
    D3 operator-(const D3& v) const { return D3(x - v.x, y - v.y, z - v.z); }
    D3 operator*(double f) const { return D3(x * f, y * f, z * f); }
    double Dot(const D3& v) const { return x * v.x + y * v.y + z * v.z; }
    D3 Cross(const D3& v) const { return D3(y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x); }
    double Sq() const { return Dot(*this); }
};

double Clamp01(double v)
{
    return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v);
}

// Point to segment a + t d, t in [0, 1].
double PointSegment(const D3& p, const D3& a, const D3& d, double* pT)
{
    double dd = d.Sq();
    double t = 0.0;
    if (dd > 0.0)
    {
        // The projection of p - a onto d, as a fraction of d, is clamped. Example: a = (0,0,0), d
        // = (2,0,0), p = (3,1,0) gives 6 / 4 = 1.5, clamped to 1, so the nearest point is (2,0,0)
        // and the result is 2. A zero d keeps t at 0 and measures to a.
        t = Clamp01((p - a).Dot(d) / dd);
    }
    if (pT)
    {
        *pT = t;
    }
    return (p - (a + d * t)).Sq();
}

// Closest points of segments p1 + s d1 and p2 + t d2 (s, t in [0, 1]),
// handling either segment shrinking to a point and parallel segments.
double SegmentSegment(const D3& p1, const D3& d1, const D3& p2, const D3& d2)
{
    const double tiny = 1e-30;
    D3 r = p1 - p2;
    double a = d1.Sq();
    double e = d2.Sq();
    double f = d2.Dot(r);
    double s = 0.0;
    double t = 0.0;
    if (a <= tiny && e <= tiny)
    {
        return r.Sq();
    }
    if (a <= tiny)
    {
        t = Clamp01(f / e);
    }
    else
    {
        double c = d1.Dot(r);
        if (e <= tiny)
        {
            s = Clamp01(-c / a);
        }
        else
        {
            double b = d1.Dot(d2);
            double denom = a * e - b * b;
            // Parallel segments: any s will do, start from 0.
            s = denom > 1e-12 * a * e ? Clamp01((b * f - c * e) / denom) : 0.0;
            // t is the parameter on the second segment nearest the chosen point of the first; when
            // t falls outside [0, 1] it is clamped and s is recomputed as the point of the first
            // segment nearest that end.
            t = (b * s + f) / e;
            if (t < 0.0)
            {
                t = 0.0;
                s = Clamp01(-c / a);
            }
            else if (t > 1.0)
            {
                t = 1.0;
                s = Clamp01((b - c) / a);
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).Sq();
}

bool IsDegenerate(const D3& e0, const D3& e1)
{
    // Relative test: the squared cross product is |e0|^2 |e1|^2 sin^2, so collinear edges count at
    // any length, and so do zero edges.
    double cross = e0.Cross(e1).Sq();
    return cross <= 1e-24 * e0.Sq() * e1.Sq() || cross == 0.0;
}

double PointEdges(const D3& p, const D3& a, const D3& e0, const D3& e1)
{
    double d = PointSegment(p, a, e0, 0);
    d = std::min(d, PointSegment(p, a, e1, 0));
    d = std::min(d, PointSegment(p, a + e0, e1 - e0, 0));
    return d;
}

// Point to triangle by the Voronoi regions of its corners and edges.
double PointTriangle(const D3& p, const D3& a, const D3& e0, const D3& e1)
{
    if (IsDegenerate(e0, e1))
    {
        return PointEdges(p, a, e0, e1);
    }
    D3 b = a + e0;
    D3 c = a + e1;
    D3 ap = p - a;
    double d1 = e0.Dot(ap);
    double d2 = e1.Dot(ap);
    // Both projections from a are non-positive, so p lies in corner a's region.
    if (d1 <= 0.0 && d2 <= 0.0)
    {
        return ap.Sq();
    }
    D3 bp = p - b;
    double d3 = e0.Dot(bp);
    double d4 = e1.Dot(bp);
    if (d3 >= 0.0 && d4 <= d3)
    {
        return bp.Sq();
    }
    // vc, vb and va are proportional to the barycentric weights of c, b and a for p's projection;
    // a non-positive one, together with its end tests, puts p beside edge ab, ac or bc.
    double vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0 && d1 >= 0.0 && d3 <= 0.0)
    {
        double v = d1 / (d1 - d3);
        return (p - (a + e0 * v)).Sq();
    }
    D3 cp = p - c;
    double d5 = e0.Dot(cp);
    double d6 = e1.Dot(cp);
    if (d6 >= 0.0 && d5 <= d6)
    {
        return cp.Sq();
    }
    double vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0 && d2 >= 0.0 && d6 <= 0.0)
    {
        double w = d2 / (d2 - d6);
        return (p - (a + e1 * w)).Sq();
    }
    double va = d3 * d6 - d5 * d4;
    if (va <= 0.0 && (d4 - d3) >= 0.0 && (d5 - d6) >= 0.0)
    {
        double w = (d4 - d3) / ((d4 - d3) + (d5 - d6));
        return (p - (b + (c - b) * w)).Sq();
    }
    // Inside region: v and w are the weights of b and c, and the nearest point lies on the face.
    double denom = 1.0 / (va + vb + vc);
    double v = vb * denom;
    double w = vc * denom;
    return (p - (a + e0 * v + e1 * w)).Sq();
}

// Whether the segment passes through the triangle's plane at a point inside
// the triangle (the segment not lying in the plane).
bool CrossesInside(const D3& o, const D3& d, const D3& a, const D3& e0, const D3& e1)
{
    D3 n = e0.Cross(e1);
    double s0 = n.Dot(o - a);
    double s1 = n.Dot(o + d - a);
    // The same strict sign on both ends means the segment stays on one side; equal values include
    // a segment lying in the plane, which the edge distances cover instead.
    if ((s0 > 0.0 && s1 > 0.0) || (s0 < 0.0 && s1 < 0.0) || s0 == s1)
    {
        return false;
    }
    // Interpolates by the signed distances: s0 = 1 and s1 = -3 put the hit a quarter of the way
    // along d.
    D3 hit = o + d * (s0 / (s0 - s1));
    // Barycentric coordinates of the hit point.
    D3 w = hit - a;
    double uu = e0.Dot(e0), uv = e0.Dot(e1), vv = e1.Dot(e1);
    double wu = w.Dot(e0), wv = w.Dot(e1);
    double den = uv * uv - uu * vv;
    if (den == 0.0)
    {
        return false;
    }
    double s = (uv * wv - vv * wu) / den;
    double t = (uv * wu - uu * wv) / den;
    const double eps = 1e-9;
    // The 1e-9 tolerance lets a hit on an edge count as inside.
    return s >= -eps && t >= -eps && s + t <= 1.0 + eps;
}

double SegmentTriangle(const D3& o, const D3& d, const D3& a, const D3& e0, const D3& e1)
{
    bool degenerate = IsDegenerate(e0, e1);
    // A degenerate triangle skips the crossing test; its edges are measured below.
    if (!degenerate && CrossesInside(o, d, a, e0, e1))
    {
        return 0.0;
    }
    // Otherwise the nearest points involve an end of the segment or an edge
    // of the triangle.
    double best = PointTriangle(o, a, e0, e1);
    best = std::min(best, PointTriangle(o + d, a, e0, e1));
    best = std::min(best, SegmentSegment(o, d, a, e0));
    best = std::min(best, SegmentSegment(o, d, a, e1));
    best = std::min(best, SegmentSegment(o, d, a + e0, e1 - e0));
    return best;
}

} // namespace

float SqrDistance(const Vector3& point, const Segment3& segment, float* pT)
{
    double t = 0.0;
    double d = PointSegment(D3(point), D3(segment.origin), D3(segment.direction), &t);
    if (pT)
    {
        *pT = static_cast<float>(t);
    }
    return static_cast<float>(d);
}

float SqrDistance(const Segment3& a, const Segment3& b)
{
    return static_cast<float>(
        SegmentSegment(D3(a.origin), D3(a.direction), D3(b.origin), D3(b.direction)));
}

float SqrDistance(const Vector3& point, const Triangle3& triangle)
{
    return static_cast<float>(PointTriangle(D3(point), D3(triangle.origin), D3(triangle.edge0),
                                            D3(triangle.edge1)));
}

float SqrDistance(const Segment3& segment, const Triangle3& triangle)
{
    return static_cast<float>(SegmentTriangle(D3(segment.origin), D3(segment.direction),
                                              D3(triangle.origin), D3(triangle.edge0),
                                              D3(triangle.edge1)));
}

bool TestIntersection(const Segment3& segment, const Triangle3& triangle)
{
    const double touch = 1e-10; // a distance of 1e-5, squared
    return SegmentTriangle(D3(segment.origin), D3(segment.direction), D3(triangle.origin),
                           D3(triangle.edge0), D3(triangle.edge1)) <= touch;
}

bool TestIntersection(const Triangle3& triangle, const Sphere& sphere)
{
    // Compared squared and in double, so no square root is taken; a radius of 0 counts only a
    // centre on the triangle.
    double r = sphere.radius;
    return PointTriangle(D3(sphere.centre), D3(triangle.origin), D3(triangle.edge0),
                         D3(triangle.edge1)) <= r * r;
}

} // namespace Mgc
} // namespace Trevalder
