// A polygon corner: its position in the model space of its mesh (the vertex
// itself, as a VertexBase), its position in the world after the owning scene
// node's matrix (kept for collision and height queries) and its unit normal.
// A plain value with no virtual operations.
#ifndef TREVALDER_SCENE_VERTEX_H
#define TREVALDER_SCENE_VERTEX_H

#include "foundation/Matrix.h"
#include "foundation/VertexBase.h"

namespace Trevalder
{

class File;

class SceneVertex : public VertexBase
{
public:
    SceneVertex();
    SceneVertex(float x, float y, float z);
    SceneVertex(const VertexBase& relative);

    // Reads the vertex record (x, y, z lines) into the relative position.
    // On a missing value reports "Expected vertex X." (Y, Z) and returns
    // false; coordinates read before it stay.
    bool Load(File* pFile);
    // Writes "// x, y, z" and the three coordinates of the relative position;
    // false when a line could not be written.
    bool Save(File* pFile) const;

    // glNormal with the normal, then glVertex with the relative position.
    void DrawVertex() const;

    // Stores the normal made unit length (a zero normal stays zero).
    void SetNormal(float x, float y, float z);
    void SetRelative(float x, float y, float z);
    void SetAbsolute(float x, float y, float z)
    {
        m_absolute[0] = x;
        m_absolute[1] = y;
        m_absolute[2] = z;
    }

    const VertexBase& GetRelative() const { return *this; }
    VertexBase GetAbsolute() const { return VertexBase(m_absolute[0], m_absolute[1], m_absolute[2]); }
    VertexBase GetNormal() const { return VertexBase(m_normal[0], m_normal[1], m_normal[2]); }
    const float* GetAbsoluteArray() const { return m_absolute; }
    const float* GetNormalArray() const { return m_normal; }

    // absolute = relative transformed as a point by m.  Inline: placing a
    // mesh runs it for every vertex.
    void CalcAbsoluteCoord(const Matrix& m)
    {
        VertexBase a = GetRelative() * m;
        SetAbsolute(a.x, a.y, a.z);
    }
    // relative = absolute transformed by the inverse of m; false, changing
    // nothing, when m has no inverse.
    bool CalcRelativeCoord(const Matrix& m);

private:
    float m_absolute[3];
    float m_normal[3];
};

} // namespace Trevalder

#endif
