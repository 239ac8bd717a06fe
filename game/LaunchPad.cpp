/*
 * A pad reads its sphere, up velocity and restore time. A character hitting a pad that is in play
 * takes the pad out of play, queues "reset launchpad" to the pad after the restore time, and sets
 * the character's downward velocity.
 */
#include "game/LaunchPad.h"

#include "engine/Engine.h"
#include "foundation/File.h"
#include "world/CharacterGameObject.h"
#include "world/Message.h"

namespace Trevalder
{

bool LaunchPad::Load(File* pFile)
{
    // && stops at the first failed read; fields not yet read keep their defaults of 10 and 5.
    return Target::Load(pFile) && pFile->ExpectFloat(&m_upVel, "Expected launchpad up vel.") &&
           pFile->ExpectFloat(&m_restoreTime, "Expected restore time.");
}

void LaunchPad::HandlePlayerCollision(CharacterGameObject* pPlayer)
{
    if (!pPlayer || GetState() == OUT_OF_PLAY)
    {
        return;
    }
    // Taking the pad out of play before anything else makes collisions during the restore time
    // return early.
    SetState(OUT_OF_PLAY);
    Engine::Instance()->SendGameMessage(new Message("reset launchpad", m_restoreTime, GetId(), GetId(), UNKNOWN));
    pPlayer->SetDownwardVel(m_upVel);
}

void LaunchPad::HandleObjectCollision(GameObject* pObject)
{
    // dynamic_cast yields null for objects that are not characters, and the player handler ignores
    // null.
    HandlePlayerCollision(dynamic_cast<CharacterGameObject*>(pObject));
}

} // namespace Trevalder
