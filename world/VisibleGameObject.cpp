/*
 * Keeps a visible object's shadow and its own height server. Update calls RefreshHeightServer,
 * which refills from the level only when the sphere's centre has moved since the last refill.
 * RefreshShadow resets the shadow and forces that refill by changing the remembered centre.
 */
#include "world/VisibleGameObject.h"

#include "scene/BoundingSphere.h"
#include "scene/Frustum.h"
#include "scene/Shadow.h"
#include "world/Level.h"

namespace Trevalder
{

namespace
{
// Starting value of the last centre, so the first refresh of a sphere centred anywhere else fills
// the server.
const float NOWHERE = -1000.0f;
// Set as the last centre's x to force a refill; no sphere is centred there
// in play.
const float FORCE_REFILL = 1000.0f;
} // namespace

VisibleGameObject::VisibleGameObject() : m_lastCentre(NOWHERE, NOWHERE, NOWHERE), m_shadowSize(0.5f)
{
    CreateShadow();
}

VisibleGameObject::~VisibleGameObject() {}

void VisibleGameObject::Update()
{
    RefreshHeightServer();
}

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

void VisibleGameObject::CullDraw(Frustum* pFrustum)
{
    const BoundingSphere* pSphere = GetBoundingSphere();
    // With no sphere or no frustum there is nothing to cull by, so the object draws.
    if (!pSphere || !pFrustum || pFrustum->Contains(*pSphere))
    {
        Draw();
    }
}

void VisibleGameObject::RefreshHeightServer()
{
    RefreshHeightServer(&m_heightServer);
}

void VisibleGameObject::RefreshHeightServer(HeightServer* pHeightServer)
{
    const BoundingSphere* pSphere = GetBoundingSphere();
    if (!m_pLevel || !pSphere)
    {
        return;
    }
    const VertexBase& c = pSphere->GetCentre();
    // Exact comparison: any movement at all refills.
    if (c.x == m_lastCentre.x && c.y == m_lastCentre.y && c.z == m_lastCentre.z)
    {
        return;
    }
    // The centre is recorded before the refill, so a later call with the same centre returns
    // early.
    m_lastCentre = c;
    pHeightServer->Clear();
    m_pLevel->GetHeightServer(pHeightServer, *pSphere);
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
    // Changing x alone is enough to make the exact comparison fail on the next refresh.
    m_lastCentre.x = FORCE_REFILL;
    RefreshHeightServer();
}

} // namespace Trevalder
