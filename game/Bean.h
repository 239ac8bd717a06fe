// A bonus that adds no time: collected, it reverses the turn direction of
// every stupid in its room, whatever the stupid is doing, which changes the
// way they wander.  It bursts in four colours.
#ifndef TREVALDER_BEAN_H
#define TREVALDER_BEAN_H

#include "game/Bonus.h"

namespace Trevalder
{

class Bean : public Bonus
{
public:
    // The burst, in four colours, is read from "melonexplode.txt".
    Bean();

    const char* GetTypeName() const override { return "bean"; }
    // Collected by a player while ready: "wav_turn_dir" plays and every
    // stupid of the room turns the other way from now on.
    void HandlePlayerCollision(CharacterGameObject* pPlayer) override;

protected:
    SharedPtr<ExplosionEffect> NewBurst() const override;
};

} // namespace Trevalder

#endif
