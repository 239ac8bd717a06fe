// Halting: in its first frame the character stops moving forward, stops
// accelerating and stops turning.
#ifndef TREVALDER_STOP_BEHAVIOUR_H
#define TREVALDER_STOP_BEHAVIOUR_H

#include "world/Behaviour.h"
#include "world/CharacterGameObject.h"

namespace Trevalder
{

class StopBehaviour : public Behaviour
{
public:
    void Update() override
    {
        if (m_pCharacter)
        {
            m_pCharacter->SetForwardAccel(0);
            m_pCharacter->SetYRotateVel(0);
            m_pCharacter->SetForwardVel(0);
        }
    }
};

} // namespace Trevalder

#endif
