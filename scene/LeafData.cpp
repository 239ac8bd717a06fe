/*
 * Holds one leaf mesh's polygons and texture method, reads them from a leaf file and compiles them
 * into a GL display list. A mesh is read by Load, then the leaf cache calls MakeDisplayList, which
 * hands it to the installed renderer; that renderer calls CreateDisplayList, and later Draw goes
 * through the same renderer to SetTexGenMode and ExecuteDisplayList. The mesh owns its polygons
 * and deletes them on Clear, DeletePolygon and destruction. A display list of -1 means none has
 * been made.
 */
#include "scene/LeafData.h"

#include "foundation/File.h"
#include "foundation/Matrix.h"
#include "foundation/ProcessState.h"
#include "foundation/ReportError.h"
#include "foundation/VertexBase.h"
#include "scene/LeafRenderer.h"
#include "scene/Polygon.h"
#include "scene/TextureMethod.h"

#include <GL/gl.h>
#include <algorithm>
#include <map>

namespace Trevalder
{

LeafRenderer* LeafData::s_pLeafRenderer = 0;
// Registered so that a process reset puts the renderer pointer back to its start value, null.
const bool s_startValueRegistered = RegisterStartValue(&LeafData::s_pLeafRenderer);

LeafData::LeafData(const std::string& name)
    : m_name(name), m_displayList(-1), m_smoothNormals(false), m_solid(true), m_visible(true)
{
}

LeafData::~LeafData()
{
    Clear();
    DeleteDisplayList();
}

void LeafData::DeleteDisplayList()
{
    if (m_displayList != -1)
    {
        glDeleteLists(static_cast<GLuint>(m_displayList), 1);
        m_displayList = -1;
    }
}

void LeafData::Clear()
{
    for (Polygon* pPolygon : m_polygons)
    {
        delete pPolygon;
    }
    m_polygons.clear();
}

bool LeafData::Load(File* pFile)
{
    // Any polygons from an earlier load are deleted first, so loading again replaces the mesh.
    Clear();
    int version = pFile->GetVersion();
    if (version <= 6)
    {
        if (!LoadPolygons(pFile))
        {
            return false;
        }
        CreateNormals();
        return true;
    }
    // The texture method must come before the polygons, as LoadPolygons asks it whether records
    // carry texture coordinates.
    if (!LoadTextureMethod(pFile) || !LoadNormalsFlag(pFile) || !LoadPolygons(pFile))
    {
        return false;
    }
    int flag = 1;
    if (version >= 8)
    {
        if (!pFile->ExpectInteger(&flag, "Expected solidity flag."))
        {
            return false;
        }
        // Any flag other than 1 counts as not solid; a version 7 file keeps the constructor's
        // true.
        m_solid = (flag == 1);
    }
    if (version >= 11)
    {
        if (!pFile->ExpectInteger(&flag, "Expected visibility flag."))
        {
            return false;
        }
        m_visible = (flag == 1);
    }
    CreateNormals();
    return true;
}

bool LeafData::LoadTextureMethod(File* pFile)
{
    TextureMethod* pMethod = TextureMethodFactory::Create(pFile);
    if (!pMethod)
    {
        pFile->ReportError("Failed to load texture.");
        return false;
    }
    // Stored before its own load, so the mesh's shared pointer holds the method even when loading
    // it fails.
    SetTextureMethod(pMethod);
    if (!pMethod->Load(pFile))
    {
        pFile->ReportError("Couldn't load texture.");
        pFile->ReportError("Failed to load texture.");
        return false;
    }
    return true;
}

bool LeafData::LoadNormalsFlag(File* pFile)
{
    if (!pFile->ExpectFlag(&m_smoothNormals, "Expected smooth/perpendicular normal flag.", "Bad normal flag."))
    {
        pFile->ReportError("Expected normals flag.");
        return false;
    }
    return true;
}

bool LeafData::LoadPolygons(File* pFile)
{
    int count = 0;
    if (!pFile->ExpectInteger(&count, "Expected number of polygons."))
    {
        return false;
    }
    bool texCoords = HasTextureCoords();
    for (int i = 0; i < count; ++i)
    {
        Polygon* pPolygon = new Polygon;
        // A polygon that fails is deleted; those already read stay in the mesh until the next
        // Clear.
        if (!pPolygon->Load(pFile, texCoords))
        {
            delete pPolygon;
            return false;
        }
        m_polygons.push_back(pPolygon);
    }
    return true;
}

void LeafData::Draw()
{
    if (s_pLeafRenderer)
    {
        s_pLeafRenderer->Draw(this);
    }
}

void LeafData::MakeDisplayList()
{
    if (s_pLeafRenderer)
    {
        s_pLeafRenderer->Init(this);
    }
}

void LeafData::CreateDisplayList()
{
    if (!m_visible)
    {
        return;
    }
    if (!m_textureMethod)
    {
        ReportError(m_name + ": No Texture Method exists.");
        return;
    }
    // Any earlier list is freed first, so compiling again does not leave the old one allocated.
    DeleteDisplayList();
    m_displayList = static_cast<int>(glGenLists(1));
    // GL_COMPILE records the calls into the list without drawing them now.
    glNewList(static_cast<GLuint>(m_displayList), GL_COMPILE);
    m_textureMethod->Bind();
    m_textureMethod->BeginDisplayList(this);
    CreatePolygonDisplayList();
    m_textureMethod->EndDisplayList(this);
    glEndList();
}

void LeafData::CreatePolygonDisplayList()
{
    for (Polygon* pPolygon : m_polygons)
    {
        pPolygon->Draw();
    }
}

void LeafData::ExecuteDisplayList()
{
    if (m_displayList != -1)
    {
        glCallList(static_cast<GLuint>(m_displayList));
    }
}

bool LeafData::HasTextureCoords() const
{
    return m_textureMethod && m_textureMethod->HasTextureCoords();
}

void LeafData::SetTexGenMode() const
{
    if (m_textureMethod)
    {
        m_textureMethod->SetTexGenMode();
    }
}

Texture* LeafData::GetTexture()
{
    return m_textureMethod ? m_textureMethod->GetTexture() : 0;
}

void LeafData::SetTexture(Texture* pTexture)
{
    if (m_textureMethod)
    {
        m_textureMethod->SetTexture(pTexture);
    }
}

void LeafData::SetTextureMethod(TextureMethod* pMethod)
{
    m_textureMethod = pMethod;
}

void LeafData::CreateNormals()
{
    for (Polygon* pPolygon : m_polygons)
    {
        pPolygon->SetPerpendicularNormals();
    }
    if (!m_smoothNormals)
    {
        return;
    }
    // Positions within the tolerance of VertexBase's order share one sum.
    std::map<VertexBase, VertexBase> sums;
    for (Polygon* pPolygon : m_polygons)
    {
        for (int i = 0; i < pPolygon->GetNumVertices(); ++i)
        {
            const SceneVertex& v = pPolygon->GetVertex(i);
            sums[v.GetRelative()] += v.GetNormal();
        }
    }
    for (Polygon* pPolygon : m_polygons)
    {
        for (int i = 0; i < pPolygon->GetNumVertices(); ++i)
        {
            SceneVertex& v = pPolygon->GetVertex(i);
            // Every key was entered by the loop above, so this lookup adds no new entry.
            const VertexBase& sum = sums[v.GetRelative()];
            v.SetNormal(sum.x, sum.y, sum.z);
        }
    }
}

void LeafData::StoreAbsoluteCoords(const Matrix& m, HeightServer* pHeightServer)
{
    for (Polygon* pPolygon : m_polygons)
    {
        pPolygon->StoreAbsoluteCoords(m, pHeightServer);
    }
}

void LeafData::RecalculateAbsoluteCoords(const Matrix& m)
{
    for (Polygon* pPolygon : m_polygons)
    {
        pPolygon->RecalculateAbsoluteCoords(m);
    }
}

void LeafData::AddPolygon(Polygon* pPolygon)
{
    m_polygons.push_back(pPolygon);
}

bool LeafData::DeletePolygon(Polygon* pPolygon)
{
    // Only the first occurrence of the pointer is removed and deleted.
    std::vector<Polygon*>::iterator it = std::find(m_polygons.begin(), m_polygons.end(), pPolygon);
    if (it == m_polygons.end())
    {
        return false;
    }
    m_polygons.erase(it);
    delete pPolygon;
    return true;
}

} // namespace Trevalder
