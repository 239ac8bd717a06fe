#include "scene/PolyDrawer.h"

#include "scene/Polygon.h"

#include <GL/gl.h>

namespace Trevalder
{

void PolyDrawOpenGL::Draw(Polygon* pPolygon)
{
    int n = pPolygon->GetNumVertices();
    glBegin(n == 3 ? GL_TRIANGLES : (n == 4 ? GL_QUADS : GL_POLYGON));
    bool textured = pPolygon->GetNumTexVertices() > 0;
    for (int i = 0; i < n; ++i)
    {
        // A record always carries one pair per vertex or none; a polygon
        // built by hand with fewer pairs draws its last vertices untextured.
        if (textured && i < pPolygon->GetNumTexVertices())
        {
            pPolygon->GetTexVertex(i).DrawVertex();
        }
        pPolygon->GetVertex(i).DrawVertex();
    }
    glEnd();
}

} // namespace Trevalder
