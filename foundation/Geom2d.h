// Plane geometry: 2-D points, segments and vectors, and the crossing point
// of two segments.  Points compare equal within POINT_TOLERANCE.
#ifndef TREVALDER_GEOM2D_H
#define TREVALDER_GEOM2D_H

namespace Trevalder
{

namespace Geom2d
{

struct Point2d
{
    Point2d() : x(0), y(0) {}
    Point2d(float xx, float yy) : x(xx), y(yy) {}
    // Both coordinates differ by less than POINT_TOLERANCE.
    bool operator==(const Point2d& rhs) const;

    float x;
    float y;
};

struct Line2d
{
    Line2d() {}
    Line2d(const Point2d& a, const Point2d& b) : p1(a), p2(b) {}
    // The same two end points, in either order.
    bool operator==(const Line2d& rhs) const;

    Point2d p1;
    Point2d p2;
};

struct Vec2d
{
    Vec2d() : x(0), y(0) {}
    Vec2d(float xx, float yy) : x(xx), y(yy) {}
    // Makes the vector unit length; the zero vector is left as it is.
    void Normalize();

    float x;
    float y;
};

float DotProduct(const Vec2d& a, const Vec2d& b);

// True, with the crossing point in *out, when segments a and b cross; end
// points count as crossing.  Parallel (and collinear) segments never cross.
bool Intersects(const Line2d& a, const Line2d& b, Point2d* out);

} // namespace Geom2d

} // namespace Trevalder

#endif
