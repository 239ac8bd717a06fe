/*
 * Keeps an axis-aligned box as six public floats, which callers grow with SetIf, merge with Union
 * or fill from a sphere or a solid tree. The tree walk goes from SetFromSolid to SetFromLeaf, or
 * to SetFromComposite, which calls SetFromSolid again for each child. The walk only widens the
 * box, so it should start from the default empty box unless the current contents are to be kept.
 * Translate and RotateY then move the box, Intersects compares boxes with a small margin, and
 * DrawSolid sends the box to GL as six quads.
 */
#include "scene/BoundingBox.h"

#include "foundation/Angle.h"
#include "foundation/Matrix.h"
#include "scene/BoundingSphere.h"
#include "scene/LeafData.h"
#include "scene/Polygon.h"
#include "scene/SolidComposite.h"
#include "scene/SolidLeaf.h"

#include <GL/gl.h>

namespace Trevalder
{

namespace
{
// The amount by which boxes must overlap on each axis; boxes that only touch count as apart.
const float OVERLAP = 5e-05f;

// Turns a reversed axis into 0, so the default box reads as size 0 rather than -2000.
float Extent(float lo, float hi)
{
    return hi > lo ? hi - lo : 0.0f;
}
} // namespace

// A first point inside ±1000 sets both ends of every axis; for example, SetIf(5, 0, 0) gives x
// from 5 to 5.
BoundingBox::BoundingBox()
    : xmin(1000), xmax(-1000), ymin(1000), ymax(-1000), zmin(1000), zmax(-1000)
{
}

BoundingBox::BoundingBox(float xmin_, float xmax_, float ymin_, float ymax_, float zmin_, float zmax_)
    : xmin(xmin_), xmax(xmax_), ymin(ymin_), ymax(ymax_), zmin(zmin_), zmax(zmax_)
{
}

void BoundingBox::SetIf(float x, float y, float z)
{
    // The min and max tests are separate, not else-if, so the first point put into an empty box
    // sets both ends.
    if (x < xmin)
    {
        xmin = x;
    }
    if (x > xmax)
    {
        xmax = x;
    }
    if (y < ymin)
    {
        ymin = y;
    }
    if (y > ymax)
    {
        ymax = y;
    }
    if (z < zmin)
    {
        zmin = z;
    }
    if (z > zmax)
    {
        zmax = z;
    }
}

void BoundingBox::Union(const BoundingBox& other)
{
    // Merging with the default empty box leaves this box as it is whenever its ends lie inside
    // ±1000.
    xmin = other.xmin < xmin ? other.xmin : xmin;
    xmax = other.xmax > xmax ? other.xmax : xmax;
    ymin = other.ymin < ymin ? other.ymin : ymin;
    ymax = other.ymax > ymax ? other.ymax : ymax;
    zmin = other.zmin < zmin ? other.zmin : zmin;
    zmax = other.zmax > zmax ? other.zmax : zmax;
}

bool BoundingBox::Intersects(const BoundingBox& b) const
{
    // Example on x: [0, 1] against [1, 2] tests 1 > 1 + 5e-05, which is false, so boxes that share
    // a face do not intersect.
    return xmax > b.xmin + OVERLAP && b.xmax > xmin + OVERLAP && ymax > b.ymin + OVERLAP &&
           b.ymax > ymin + OVERLAP && zmax > b.zmin + OVERLAP && b.zmax > zmin + OVERLAP;
}

bool BoundingBox::Intersects(const BoundingSphere& sphere) const
{
    // The test uses the cube around the sphere, so near a cube corner it can report an overlap
    // that the sphere itself does not reach.
    BoundingBox cube;
    cube.SetFromSphere(sphere);
    return Intersects(cube);
}

void BoundingBox::SetFromSphere(const BoundingSphere& sphere)
{
    const VertexBase& c = sphere.GetCentre();
    float r = sphere.GetRadius();
    xmin = c.x - r;
    xmax = c.x + r;
    ymin = c.y - r;
    ymax = c.y + r;
    zmin = c.z - r;
    zmax = c.z + r;
}

void BoundingBox::Translate(float dx, float dy, float dz)
{
    xmin += dx;
    xmax += dx;
    ymin += dy;
    ymax += dy;
    zmin += dz;
    zmax += dz;
}

void BoundingBox::RotateY(float degrees)
{
    Matrix rotation;
    rotation.rotatey(degToRad(degrees));
    VertexBase corners[4] = {VertexBase(xmin, 0, zmin), VertexBase(xmax, 0, zmin),
                             VertexBase(xmax, 0, zmax), VertexBase(xmin, 0, zmax)};
    // Only x and z are emptied and rebuilt. Passing ymin as y leaves the y range unchanged while
    // ymax >= ymin. Turning the unit square 45 degrees widens x and z to about 1.41.
    xmin = 1000;
    zmin = 1000;
    xmax = -1000;
    zmax = -1000;
    for (const VertexBase& corner : corners)
    {
        VertexBase turned = corner * rotation;
        SetIf(turned.x, ymin, turned.z);
    }
}

void BoundingBox::SetFromSolid(SolidComponent* pNode)
{
    // A null node, or a node that is neither a leaf nor a composite, adds nothing to the box.
    if (!pNode)
    {
        return;
    }
    if (SolidLeaf* pLeaf = dynamic_cast<SolidLeaf*>(pNode))
    {
        SetFromLeaf(pLeaf);
    }
    else if (SolidComposite* pComposite = dynamic_cast<SolidComposite*>(pNode))
    {
        SetFromComposite(pComposite);
    }
}

void BoundingBox::SetFromComposite(SolidComposite* pComposite)
{
    for (int i = 0; i < pComposite->GetNumChildren(); ++i)
    {
        SetFromSolid(pComposite->GetChild(i).GetPtr());
    }
}

void BoundingBox::SetFromLeaf(SolidLeaf* pLeaf)
{
    // Non-solid leaves add nothing; each vertex goes in as the polygon stores it.
    if (!pLeaf->IsSolid())
    {
        return;
    }
    int n = pLeaf->GetNumberOfPolygons();
    for (int i = 0; i < n; ++i)
    {
        const Polygon* pPoly = pLeaf->GetPolygon(i);
        // A null polygon is skipped, not dereferenced.
        for (int v = 0; pPoly && v < pPoly->GetNumVertices(); ++v)
        {
            const VertexBase& p = pPoly->GetVertex(v);
            SetIf(p.x, p.y, p.z);
        }
    }
}

void BoundingBox::DrawSolid() const
{
    // Only the vertices are sent, so the caller's current colour, texture and other state apply to
    // all 24 corners.
    const float x0 = xmin, x1 = xmax, y0 = ymin, y1 = ymax, z0 = zmin, z1 = zmax;
    glBegin(GL_QUADS);
    // y = ymin
    glVertex3f(x1, y0, z0);
    glVertex3f(x1, y0, z1);
    glVertex3f(x0, y0, z1);
    glVertex3f(x0, y0, z0);
    // y = ymax
    glVertex3f(x0, y1, z0);
    glVertex3f(x0, y1, z1);
    glVertex3f(x1, y1, z1);
    glVertex3f(x1, y1, z0);
    // x = xmin
    glVertex3f(x0, y0, z0);
    glVertex3f(x0, y0, z1);
    glVertex3f(x0, y1, z1);
    glVertex3f(x0, y1, z0);
    // x = xmax
    glVertex3f(x1, y1, z0);
    glVertex3f(x1, y1, z1);
    glVertex3f(x1, y0, z1);
    glVertex3f(x1, y0, z0);
    // z = zmin
    glVertex3f(x0, y0, z0);
    glVertex3f(x0, y1, z0);
    glVertex3f(x1, y1, z0);
    glVertex3f(x1, y0, z0);
    // z = zmax
    glVertex3f(x1, y0, z1);
    glVertex3f(x1, y1, z1);
    glVertex3f(x0, y1, z1);
    glVertex3f(x0, y0, z1);
    glEnd();
}

bool BoundingBox::IsEmpty() const
{
    // The default box is empty, but a single point is not, because its min equals its max.
    return xmax < xmin || ymax < ymin || zmax < zmin;
}

float BoundingBox::GetXSize() const
{
    return Extent(xmin, xmax);
}

float BoundingBox::GetYSize() const
{
    return Extent(ymin, ymax);
}

float BoundingBox::GetZSize() const
{
    return Extent(zmin, zmax);
}

} // namespace Trevalder
