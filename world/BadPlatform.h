// A platform that hurts the player: a touch sets the player's pain action
// once, however many frames it lasts; after a frame apart the next touch
// hurts again.  Otherwise it carries the player as any platform does.
//
// Record: the platform's record, then the player damage, which is kept
// with the platform and used by nothing.
#ifndef TREVALDER_BAD_PLATFORM_H
#define TREVALDER_BAD_PLATFORM_H

#include "world/HurtOnContact.h"
#include "world/Platform.h"

namespace Trevalder
{

class BadPlatform : public Platform
{
public:
    BadPlatform() : m_playerDamage(0) {}

    bool Load(File* pFile) override;
    const char* GetTypeName() const override { return "badplatform"; }
    void HandlePlayerCollision(CharacterGameObject* pCharacter) override;
    bool IsBad() override { return true; }

    float GetPlayerDamage() const { return m_playerDamage; }

private:
    float m_playerDamage;
    HurtOnContact m_hurt;
};

} // namespace Trevalder

#endif
