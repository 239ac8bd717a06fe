// The steering a character runs: each frame its Update sets the character's
// velocities.  Non-player characters run one (switching calls the new one's
// OnActivated); the mouse-pick control style runs them on the player.  A
// behaviour may keep a target object, which subclasses choose.
#ifndef TREVALDER_BEHAVIOUR_H
#define TREVALDER_BEHAVIOUR_H

#include "foundation/SharedPtr.h"
#include "world/GameObject.h"

namespace Trevalder
{

class CharacterGameObject;

class Behaviour : public Shareable
{
public:
    Behaviour() : m_pCharacter(0) {}
    ~Behaviour() override {}

    virtual void Update() = 0;
    virtual void Draw() {}
    // Called when a character switches to this behaviour.
    virtual void OnActivated() {}

    // The character steered; set before every update.
    void SetCharacter(CharacterGameObject* pCharacter) { m_pCharacter = pCharacter; }
    CharacterGameObject* GetCharacter() const { return m_pCharacter; }
    void SetTarget(SharedPtr<GameObject> pTarget) { m_pTarget = pTarget; }
    SharedPtr<GameObject> GetTarget() const { return m_pTarget; }

protected:
    CharacterGameObject* m_pCharacter;
    SharedPtr<GameObject> m_pTarget;
};

} // namespace Trevalder

#endif
