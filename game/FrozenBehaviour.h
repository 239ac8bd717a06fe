// Standing still: every frame the character's forward velocity and turning
// are zeroed.  A frozen crocodile runs FrozenBehaviour; CrocTestBehaviour,
// the crocodile's test stand, does the same and is never made current.
#ifndef TREVALDER_FROZEN_BEHAVIOUR_H
#define TREVALDER_FROZEN_BEHAVIOUR_H

#include "world/Behaviour.h"
#include "world/CharacterGameObject.h"

namespace Trevalder
{

class FrozenBehaviour : public Behaviour
{
public:
    void Update() override { HoldStill(m_pCharacter); }

    static void HoldStill(CharacterGameObject* pCharacter)
    {
        if (pCharacter)
        {
            pCharacter->SetForwardVel(0);
            pCharacter->SetYRotateVel(0);
        }
    }
};

class CrocTestBehaviour : public Behaviour
{
public:
    void Update() override { FrozenBehaviour::HoldStill(m_pCharacter); }
};

} // namespace Trevalder

#endif
