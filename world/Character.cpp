/*
 * Holds the state every character shares: the current action, a queue of actions to play next, the
 * frozen and falling flags, and a sound helper that goes through the engine.
 */
#include "world/Character.h"

#include "engine/Engine.h"

namespace Trevalder
{

Character::Character() : m_currentAction(0), m_frozen(false), m_falling(false) {}

Character::~Character() {}

bool Character::SetAction(int action)
{
    m_currentAction = action;
    // The action is stored but the result is always false.
    return false;
}

void Character::PlayCharacterWav(const std::string& name)
{
    Engine::Instance()->PlayWav(name, 1.0f);
}

bool Character::PopQueuedAction(int* pAction)
{
    // An empty queue leaves *pAction unchanged.
    if (m_queuedActions.empty())
    {
        return false;
    }
    *pAction = m_queuedActions.front();
    m_queuedActions.pop_front();
    return true;
}

} // namespace Trevalder
