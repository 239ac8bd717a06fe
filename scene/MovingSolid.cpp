/*
 * Wraps an inner solid in a motion function. Load reads the inner solid, its starting orientation
 * and the function. Update lets the function rewrite that orientation each frame and keeps the
 * change in m_delta. Draw and CullDraw apply the orientation inside a saved matrix. Other calls
 * pass on to the inner solid. ScaleRecursive rescales leaf-mesh model positions across a tree.
 */
#include "scene/MovingSolid.h"

#include "foundation/File.h"
#include "foundation/Matrix.h"
#include "scene/LeafData.h"
#include "scene/Polygon.h"
#include "scene/SolidComposite.h"
#include "scene/SolidLeaf.h"
#include "world/Function.h"
#include "world/FunctionFactory.h"

#include <GL/gl.h>

namespace Trevalder
{

MovingSolid::MovingSolid()
{
}

MovingSolid::~MovingSolid()
{
}

SharedPtr<Function> MovingSolid::GetFunction() const
{
    return m_pFunction;
}

SharedPtr<SolidComponent> MovingSolid::Clone() const
{
    // The copy is owned by the shared pointer before its fields are filled; the inner solid is
    // cloned, while the function object is shared with the original.
    MovingSolid* pCopy = new MovingSolid;
    SharedPtr<SolidComponent> result(pCopy);
    pCopy->m_orientation = m_orientation;
    pCopy->m_boundingSphere = m_boundingSphere;
    if (m_pInner)
    {
        pCopy->m_pInner = m_pInner->Clone();
    }
    pCopy->m_pFunction = m_pFunction;
    return result;
}

void MovingSolid::Draw()
{
    if (!m_pInner)
    {
        return;
    }
    // The push and pop keep the inner solid's orientation from leaking into whatever the caller
    // draws next.
    glPushMatrix();
    m_pInner->Orientate();
    m_pInner->Draw();
    glPopMatrix();
}

int MovingSolid::CullDraw(const Frustum& frustum)
{
    if (!m_pInner)
    {
        return 0;
    }
    glPushMatrix();
    m_pInner->Orientate();
    int drawn = m_pInner->CullDraw(frustum);
    glPopMatrix();
    return drawn;
}

bool MovingSolid::Load(const std::string& fileName)
{
    File file(true, true);
    if (!file.OpenRead(fileName))
    {
        file.ReportError("Couldn't open file.");
        return false;
    }
    if (!Load(&file))
    {
        file.ReportError("Failed to load platform.");
        return false;
    }
    return true;
}

bool MovingSolid::Load(File* pFile)
{
    std::string solidName;
    if (!pFile->ExpectDataLine(&solidName, "Expected moving solid name."))
    {
        return false;
    }
    // Steps run in file order: inner solid, orientation, function name, function data. Any failure
    // returns false and keeps whatever was read before it.
    m_pInner = LoadSolid(solidName);
    if (!m_pInner)
    {
        pFile->ReportError("Failed to load moving solid.");
        return false;
    }
    if (!m_pInner->LoadOrientation(pFile))
    {
        return false;
    }
    std::string functionName;
    if (!pFile->ExpectDataLine(&functionName, "Expected moving solid function name."))
    {
        return false;
    }
    m_pFunction = FunctionFactory::Instance()->Create(functionName);
    if (!m_pFunction)
    {
        pFile->ReportError("Bad moving solid function name.");
        return false;
    }
    return m_pFunction->Load(pFile);
}

int MovingSolid::GetNumberOfPolygons() const
{
    return m_pInner ? m_pInner->GetNumberOfPolygons() : 0;
}

void MovingSolid::Update()
{
    if (!m_pInner || !m_pFunction)
    {
        return;
    }
    Orientation* pO = m_pInner->GetOrientation();
    // The orientation is copied before Recalc, so the difference is this frame's motion alone.
    // When Update returns early, m_delta keeps its last value.
    Orientation before = *pO;
    m_pFunction->Recalc(pO);
    m_delta = *pO - before;
}

void MovingSolid::StoreHeights(const Matrix& m)
{
    if (m_pInner)
    {
        m_pInner->StoreHeights(m);
    }
}

void MovingSolid::AddHeights(HeightServer* pHeightServer, const BoundingSphere& sphere)
{
    if (m_pInner)
    {
        m_pInner->AddHeights(pHeightServer, sphere);
    }
}

void MovingSolid::RecalculateAbsoluteCoords(const Matrix& m)
{
    if (m_pInner)
    {
        m_pInner->RecalculateAbsoluteCoords(m);
    }
}

void MovingSolid::CreateBoundingSphere(const Matrix& m)
{
    if (!m_pInner)
    {
        return;
    }
    // The matrix is a copy, so the inner orientation is applied for the sphere alone; heights and
    // absolute coordinates get m unchanged.
    Matrix inner = m;
    m_pInner->GetOrientation()->TransformMatrix(&inner);
    m_pInner->CreateBoundingSphere(inner);
}

BoundingSphere* MovingSolid::GetBoundingSphere()
{
    // Without an inner solid, the node's own sphere stands in.
    return m_pInner ? m_pInner->GetBoundingSphere() : &m_boundingSphere;
}

void MovingSolid::DrawSphere()
{
    if (!m_pInner)
    {
        return;
    }
    BoundingSphere* pSphere = m_pInner->GetBoundingSphere();
    VertexBase centre = pSphere->GetCentre();
    // Only the position part of the delta moves the centre; a pure rotation leaves the sphere
    // where it was.
    centre += m_delta.GetVertex();
    pSphere->SetCentre(centre);
    m_pInner->DrawSphere();
}

bool MovingSolid::LineIntersects(const Mgc::Segment3& segment, float radius) const
{
    return m_pInner && m_pInner->LineIntersects(segment, radius);
}

void ScaleRecursive(SolidComponent* pNode, float x, float y, float z)
{
    // Composites pass the scale to each child; leaves without leaf data and any other node kind
    // are skipped.
    if (SolidComposite* pComposite = dynamic_cast<SolidComposite*>(pNode))
    {
        for (int i = 0; i < pComposite->GetNumChildren(); ++i)
        {
            ScaleRecursive(pComposite->GetChild(i).GetPtr(), x, y, z);
        }
        return;
    }
    SolidLeaf* pLeaf = dynamic_cast<SolidLeaf*>(pNode);
    if (!pLeaf || !pLeaf->GetLeafData())
    {
        return;
    }
    Matrix scale;
    scale.Scale(x, y, z);
    for (int i = 0; i < pLeaf->GetNumberOfPolygons(); ++i)
    {
        Polygon* pPolygon = pLeaf->GetPolygon(i);
        for (int j = 0; j < pPolygon->GetNumVertices(); ++j)
        {
            SceneVertex& vertex = pPolygon->GetVertex(j);
            // E.g. scale 2, 1, 1 turns relative (1, 3, 0) into (2, 3, 0); absolute positions and
            // normals are untouched.
            VertexBase scaled = vertex.GetRelative() * scale;
            vertex.SetRelative(scaled.x, scaled.y, scaled.z);
        }
    }
    pLeaf->CreateDisplayList();
}

} // namespace Trevalder
