#include "world/VisibleGameObject.h"

#include "scene/BoundingSphere.h"
#include "scene/Shadow.h"

namespace Trevalder
{

VisibleGameObject::VisibleGameObject()
{
    CreateShadow();
}

VisibleGameObject::~VisibleGameObject() {}

void VisibleGameObject::DrawShadow() const
{
    const BoundingSphere* pSphere = GetBoundingSphere();
    if (!pSphere || !m_pShadow)
    {
        return;
    }
    const VertexBase& c = pSphere->GetCentre();
    m_pShadow->Draw(c.x, c.y, c.z, m_shadowSize, m_heightServer);
}

bool VisibleGameObject::AddToHeightServer(const HeightServer& heightServer)
{
    m_heightServer.AddHeightServer(heightServer);
    return true;
}

void VisibleGameObject::CreateShadow()
{
    m_pShadow = new BasicShadow;
    m_pShadow->SetCaster(this);
}

void VisibleGameObject::RefreshShadow()
{
    if (m_pShadow)
    {
        m_pShadow->Reset();
    }
    RefreshHeightServer();
}

} // namespace Trevalder
