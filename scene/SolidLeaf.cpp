/*
 * Sends drawing, polygon counts and coordinate passes to the shared mesh, and keeps collision in
 * this node's own height server. StoreHeights fills that server from the mesh's triangles in world
 * coordinates, and AddHeights, LineIntersects and BoxIntersects read it. Each collision path
 * checks IsSolid first, which also covers a leaf with no mesh.
 */
#include "scene/SolidLeaf.h"

#include "foundation/Matrix.h"
#include "scene/BoundingBox.h"
#include "scene/Frustum.h"
#include "scene/LeafData.h"
#include "scene/LeafServer.h"

namespace Trevalder
{

SharedPtr<SolidComponent> SolidLeaf::Clone() const
{
    SolidLeaf* pCopy = new SolidLeaf(m_pMesh);
    pCopy->m_orientation = m_orientation;
    pCopy->m_boundingSphere = m_boundingSphere;
    return SharedPtr<SolidComponent>(pCopy);
}

void SolidLeaf::Draw()
{
    if (m_pMesh)
    {
        m_pMesh->Draw();
    }
}

int SolidLeaf::CullDraw(const Frustum& frustum)
{
    if (!frustum.Contains(*GetBoundingSphere()))
    {
        return 0;
    }
    Draw();
    // Once the sphere is inside the frustum, every polygon of the mesh is drawn and counted; the
    // polygons are not culled one by one.
    return GetNumberOfPolygons();
}

bool SolidLeaf::Load(const std::string& fileName)
{
    m_pMesh = LeafServer::Instance()->Get(fileName);
    return m_pMesh != 0;
}

int SolidLeaf::GetNumberOfPolygons() const
{
    return m_pMesh ? m_pMesh->GetNumPolygons() : 0;
}

void SolidLeaf::StoreHeights(const Matrix& m)
{
    if (!IsSolid())
    {
        return;
    }
    // Cleared first so that a repeated StoreHeights replaces the triangles instead of adding them
    // a second time.
    m_heightServer.Clear();
    // IsSolid above has already ruled out a null mesh.
    m_pMesh->StoreAbsoluteCoords(m, &m_heightServer);
}

void SolidLeaf::AddHeights(HeightServer* pHeightServer, const BoundingSphere& sphere)
{
    if (IsSolid() && GetBoundingSphere()->Intersects(sphere))
    {
        pHeightServer->AddHeightServer(m_heightServer);
    }
}

void SolidLeaf::RecalculateAbsoluteCoords(const Matrix& m)
{
    if (m_pMesh)
    {
        m_pMesh->RecalculateAbsoluteCoords(m);
    }
}

void SolidLeaf::CreateBoundingSphere(const Matrix& m)
{
    // The world coordinates for m are computed before the sphere is set from this leaf.
    RecalculateAbsoluteCoords(m);
    m_boundingSphere.SetFromLeaf(*this);
}

void SolidLeaf::DrawSphere()
{
    GetBoundingSphere()->Draw();
}

bool SolidLeaf::LineIntersects(const Mgc::Segment3& segment, float radius) const
{
    // The cheap sphere test runs first; the triangles are tested only when it passes.
    return IsSolid() && m_boundingSphere.Intersects(segment, radius) &&
           m_heightServer.Intersects(segment, radius);
}

bool SolidLeaf::BoxIntersects(const BoundingBox& box) const
{
    // The box is tested only against the bounding box of the stored triangles, not against the
    // triangles themselves.
    return IsSolid() && box.Intersects(m_heightServer.GetBoundingBox());
}

void SolidLeaf::CreateDisplayList()
{
    if (m_pMesh)
    {
        m_pMesh->CreateDisplayList();
    }
}

Polygon* SolidLeaf::GetPolygon(int i) const
{
    // Without a mesh the count is 0, so every index fails the range test.
    if (!m_pMesh || i < 0 || i >= GetNumberOfPolygons())
    {
        return 0;
    }
    return m_pMesh->GetPolygon(i);
}

bool SolidLeaf::IsSolid() const
{
    return m_pMesh && m_pMesh->IsSolid();
}

} // namespace Trevalder
