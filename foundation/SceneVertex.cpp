/*
 * Keeps a vertex's model-space position (the VertexBase part) next to a world-space copy and a
 * normal. It converts between the two spaces through a scene node's Matrix.
 */
#include "foundation/SceneVertex.h"

#include "foundation/File.h"
#include "foundation/Geometry.h"
#include "foundation/Matrix.h"

#include <GL/gl.h>

namespace Trevalder
{

SceneVertex::SceneVertex() : SceneVertex(VertexBase())
{
}

SceneVertex::SceneVertex(float x, float y, float z) : SceneVertex(VertexBase(x, y, z))
{
}

// The world position and normal start at zero until CalcAbsoluteCoord or SetNormal fill them.
SceneVertex::SceneVertex(const VertexBase& relative)
    : VertexBase(relative), m_absolute{0, 0, 0}, m_normal{0, 0, 0}
{
}

bool SceneVertex::Load(File* pFile)
{
    return pFile->ExpectFloats({{&x, "Expected vertex X."}, {&y, "Expected vertex Y."}, {&z, "Expected vertex Z."}});
}

bool SceneVertex::Save(File* pFile) const
{
    bool ok = pFile->WriteComment("// x, y, z");
    // Each write runs before the && test, so a failed line does not stop the later ones; ok only
    // records that one failed.
    ok = pFile->WriteFloat(x) && ok;
    ok = pFile->WriteFloat(y) && ok;
    ok = pFile->WriteFloat(z) && ok;
    return ok;
}

void SceneVertex::DrawVertex() const
{
    glNormal3fv(m_normal);
    glVertex3f(x, y, z);
}

void SceneVertex::SetNormal(float nx, float ny, float nz)
{
    m_normal[0] = nx;
    m_normal[1] = ny;
    m_normal[2] = nz;
    Geometry::Normalize(m_normal);
}

void SceneVertex::SetRelative(float rx, float ry, float rz)
{
    x = rx;
    y = ry;
    z = rz;
}

bool SceneVertex::CalcRelativeCoord(const Matrix& m)
{
    Matrix inverse;
    if (!m.inverse(&inverse))
    {
        return false;
    }
    VertexBase r = GetAbsolute() * inverse;
    SetRelative(r.x, r.y, r.z);
    return true;
}

} // namespace Trevalder
