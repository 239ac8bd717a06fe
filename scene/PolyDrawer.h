// The strategy that issues a polygon's OpenGL calls.  PolyDrawOpenGL draws
// in model space (relative positions): GL_TRIANGLES for three vertices,
// GL_QUADS for four, GL_POLYGON otherwise, each vertex's texture coordinates
// (when the polygon has any) before its normal and position.
#ifndef TREVALDER_POLY_DRAWER_H
#define TREVALDER_POLY_DRAWER_H

namespace Trevalder
{

class Polygon;

class PolyDrawer
{
public:
    virtual void Draw(Polygon* pPolygon) = 0;

protected:
    ~PolyDrawer() {}
};

class PolyDrawOpenGL : public PolyDrawer
{
public:
    void Draw(Polygon* pPolygon) override;
};

} // namespace Trevalder

#endif
