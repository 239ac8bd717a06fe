/*
 * Touching a ready bean plays a sound and starts the bonus round of messages and burst. It then
 * flips the turn direction of every Stupid in the bean's current room.
 */
#include "game/Bean.h"

#include "engine/Engine.h"
#include "game/Stupid.h"
#include "world/Level.h"

namespace Trevalder
{

// The burst is handed to the protected Bonus constructor, so only the multicolour burst is read at
// construction.
Bean::Bean() : Bonus(new ExplosionEffectMulticolour)
{
    m_pBurst->Load(BONUS_BURST_FILE);
}

SharedPtr<ExplosionEffect> Bean::NewBurst() const
{
    return new ExplosionEffectMulticolour;
}

void Bean::HandlePlayerCollision(CharacterGameObject* pPlayer)
{
    if (!pPlayer || GetState() != UNKNOWN)
    {
        return;
    }
    Engine* pEngine = Engine::Instance();
    pEngine->PlayWav(pEngine->GetConfigValue("wav_turn_dir"), 1.0f);
    Burst();
    Level* pLevel = GetLevel();
    if (!pLevel)
    {
        return;
    }
    for (const auto& entry : pEngine->GetGameObjects(pLevel->GetId(), pLevel->GetRoomId()))
    {
        if (Stupid* pStupid = dynamic_cast<Stupid*>(entry.second.GetPtr()))
        {
            // Negating flips the sign, so a second bean collected later restores each stupid's
            // earlier direction.
            pStupid->SetTurnDirection(-pStupid->GetTurnDirection());
        }
    }
}

} // namespace Trevalder
