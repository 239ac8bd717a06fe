#include "game/TakeableCrate.h"

#include "engine/Engine.h"
#include "scene/BoundingSphere.h"
#include "scene/Shadow.h"
#include "world/GameObjectFactory.h"
#include "world/HeightPoly.h"
#include "world/Level.h"
#include "world/Player.h"

namespace Trevalder
{

// Hand-made level files name a crate "crate" (world/GameObjectFactory.h).
const bool s_typeRegistered = GameObjectFactory::RegisterType<TakeableCrate>("crate");

namespace
{
// How close a crate's sphere must come to another's for its triangles to be
// gathered: they touch or nearly touch.
const float NEAR_REACH = 1.0f;
// The least upward slope of ground that a crate may be used on.
const float LEAST_GROUND_SLOPE = 0.2f;
// How far above the crate's top the player is lifted.
const float LIFT_CLEARANCE = 0.2f;
} // namespace

bool TakeableCrate::Load(File* pFile)
{
    if (!LoadPiece(pFile, &m_type))
    {
        return false;
    }
    CreateShadow();
    return true;
}

void TakeableCrate::RefreshHeightServer()
{
    RecalcCollisionVol();
    VisibleGameObject::RefreshHeightServer();
    Level* pLevel = GetLevel();
    const BoundingSphere* pSphere = GetBoundingSphere();
    if (!pLevel || !pSphere)
    {
        return;
    }
    const Engine::GameObjectMap& room = Engine::Instance()->GetGameObjects(pLevel->GetId(), pLevel->GetRoomId());
    for (const Engine::GameObjectMap::value_type& entry : room)
    {
        const TakeableCrate* pOther = dynamic_cast<const TakeableCrate*>(entry.second.GetPtr());
        if (pOther && pOther != this)
        {
            if (const HeightServer* pVolume = pOther->GetCollisionVolNear(*pSphere))
            {
                m_heightServer.AddHeightServer(*pVolume);
            }
        }
    }
}

const HeightServer* TakeableCrate::GetCollisionVolNear(const BoundingSphere& sphere) const
{
    const BoundingSphere* pOwn = GetBoundingSphere();
    if (GetState() == OUT_OF_PLAY || GetState() == TAKEN || !pOwn)
    {
        return 0;
    }
    BoundingSphere grown(pOwn->GetCentre(), pOwn->GetRadius() + NEAR_REACH);
    return grown.Intersects(sphere) ? GetCollisionVol() : 0;
}

void TakeableCrate::CreateShadow()
{
    if (m_pShadow)
    {
        m_pShadow->SetCaster(this);
    }
}

void TakeableCrate::Use()
{
    Player* pPlayer = Engine::Instance()->GetPlayer();
    const BoundingSphere* pSphere = GetBoundingSphere();
    if (!pPlayer || pPlayer->GetPlatform() || !pSphere)
    {
        return;
    }
    const VertexBase& c = pSphere->GetCentre();
    const HeightPoly* pGround = m_heightServer.GetHeightPoly(c.x, c.y, c.z);
    if (!pGround || pGround->GetNormal().y < LEAST_GROUND_SLOPE)
    {
        return;
    }
    SetOrientation(*pPlayer->GetOrientation());
    const BoundingBox& box = m_collisionVol.GetBoundingBox();
    pPlayer->GetOrientation()->y += box.ymax - box.ymin + LIFT_CLEARANCE;
    SetState(UNKNOWN);
    m_used = true;
}

} // namespace Trevalder
