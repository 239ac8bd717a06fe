/*
 * Sends whatever touches a portal's sphere to the PortalDestination whose id the portal loaded.
 * Cross looks that destination up and plays the sound, and the two collision handlers copy the
 * destination's orientation and move the player's session or the object into the destination's
 * room.
 */
#include "game/Portal.h"

#include "engine/Engine.h"
#include "foundation/File.h"
#include "game/LevelSession.h"
#include "game/PortalDestination.h"
#include "world/CharacterGameObject.h"

namespace Trevalder
{

bool Portal::Load(File* pFile)
{
    return m_sphere.Load(pFile) && pFile->ExpectInteger(&m_destinationId, "Expected ID for portal destination.");
}

void Portal::SetOrientation(const Orientation& o)
{
    m_sphere.SetCentre(o.GetVertex());
}

// Rebuilt from the sphere's centre on each call, since SetOrientation moves only the sphere.
Orientation* Portal::GetOrientation()
{
    m_orientation = OrientationAt(m_sphere.GetCentre());
    return &m_orientation;
}

SharedPtr<PortalDestination> Portal::Cross()
{
    Engine* pEngine = Engine::Instance();
    SharedPtr<PortalDestination> pDestination(
        dynamic_cast<PortalDestination*>(pEngine->GetGameObject(m_destinationId).GetPtr()));
    if (pDestination)
    {
        pEngine->PlayWav(pEngine->GetConfigValue("portal"), 1.0f);
    }
    return pDestination;
}

void Portal::HandlePlayerCollision(CharacterGameObject* pPlayer)
{
    if (!pPlayer)
    {
        return;
    }
    SharedPtr<PortalDestination> pDestination = Cross();
    if (!pDestination)
    {
        return;
    }
    const Orientation& arrival = *pDestination->GetOrientation();
    pPlayer->SetOrientation(arrival);
    // Without a running session the player still takes the orientation, but no arrival is
    // reported.
    if (LevelSession* pSession = LevelSession::Find())
    {
        pSession->ArriveThroughPortal(arrival, pDestination->GetRoomId());
    }
}

void Portal::HandleObjectCollision(GameObject* pObject)
{
    if (!pObject)
    {
        return;
    }
    SharedPtr<PortalDestination> pDestination = Cross();
    if (!pDestination)
    {
        return;
    }
    pObject->SetOrientation(*pDestination->GetOrientation());
    Engine::Instance()->GameObjectChangeRoom(pObject->GetId(), pDestination->GetRoomId());
}

} // namespace Trevalder
