#include "foundation/TexVertex.h"

#include <GL/gl.h>

namespace Trevalder
{

void TexVertex::DrawVertex() const
{
    const float st[2] = {s, t};
    glTexCoord2fv(st);
}

} // namespace Trevalder
