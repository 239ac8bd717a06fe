#include "world/SolidGameObject.h"

#include "foundation/Matrix.h"

#include <GL/gl.h>

namespace Trevalder
{

namespace
{
// The collision volume takes every triangle of the solid that lies within
// this distance of the origin: the whole play area and more.
const float COLLISION_REACH = 1000.0f;
} // namespace

Matrix SolidGameObject::Identity()
{
    Matrix m;
    m.identity();
    return m;
}

void SolidGameObject::Draw()
{
    if (!m_pSolid || GetState() == OUT_OF_PLAY)
    {
        return;
    }
    glPushMatrix();
    m_pSolid->GetOrientation()->Draw();
    m_pSolid->Draw();
    glPopMatrix();
}

const BoundingSphere* SolidGameObject::GetBoundingSphere() const
{
    return m_pSolid ? m_pSolid->GetBoundingSphere() : 0;
}

void SolidGameObject::CreateBoundingSphere(const Matrix& m)
{
    if (!m_pSolid)
    {
        return;
    }
    Matrix placed = m;
    m_pSolid->GetOrientation()->TransformMatrix(&placed);
    m_pSolid->CreateBoundingSphere(placed);
}

void SolidGameObject::Update()
{
    if (m_pSolid)
    {
        m_pSolid->Update();
    }
    RefreshHeightServer();
}

void SolidGameObject::SetOrientation(const Orientation& o)
{
    if (!m_pSolid)
    {
        return;
    }
    m_pSolid->SetOrientation(o);
    CreateBoundingSphere(Identity());
    RecalcCollisionVol();
}

Orientation* SolidGameObject::GetOrientation()
{
    return m_pSolid ? m_pSolid->GetOrientation() : 0;
}

void SolidGameObject::RecalcCollisionVol()
{
    m_collisionVol.Clear();
    if (!m_pSolid)
    {
        return;
    }
    Matrix placed = Identity();
    m_pSolid->GetOrientation()->TransformMatrix(&placed);
    m_pSolid->StoreHeights(placed);
    m_pSolid->AddHeights(&m_collisionVol, BoundingSphere(VertexBase(), COLLISION_REACH));
}

void SolidGameObject::SetSolid(SharedPtr<SolidComponent> pSolid)
{
    m_pSolid = pSolid;
    CreateBoundingSphere(Identity());
    RecalcCollisionVol();
    RefreshHeightServer();
    // An empty volume's box runs from +1000 down to -1000: keep the size
    // rather than take a negative one from it.
    const BoundingBox& box = m_collisionVol.GetBoundingBox();
    if (!box.IsEmpty())
    {
        SetShadowSize((box.GetXSize() + box.GetZSize()) * 0.5f);
    }
}

} // namespace Trevalder
