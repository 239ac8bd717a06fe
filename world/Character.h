// The animated look of a moving thing: its current action (an animation of
// its mesh), a queue of actions to play next, and whether it is frozen or
// falling.  The character library keeps one prototype of every character and
// hands out clones; a character game object draws and advances its clones.
//
// The action operations (pain, dead, idle, walk, run, jump, fly, fall,
// shuffle) do nothing here; a kind of character maps them to its own
// animations.  Recalculate advances the animation by one frame step.
#ifndef TREVALDER_CHARACTER_H
#define TREVALDER_CHARACTER_H

#include "foundation/SharedPtr.h"

#include <deque>
#include <string>

namespace Trevalder
{

class File;

class Character : public Shareable
{
public:
    Character();
    ~Character() override;

    // A new character of the same kind, at stand and not falling.
    virtual SharedPtr<Character> Clone() const = 0;
    // Reads the character's record from the character list.
    virtual bool Load(File* pFile) = 0;
    virtual void Draw() = 0;
    virtual void Recalculate() {}
    virtual int GetNumberOfPolygons() const = 0;

    virtual void SetActionPain() {}
    virtual void SetActionDead() {}
    virtual void SetActionIdle() {}
    virtual void SetActionWalk() {}
    virtual void SetActionRun() {}
    virtual void SetActionJump() {}
    virtual void SetActionFly() {}
    virtual void SetActionFall() {}
    virtual void SetActionShuffle() {}

    virtual bool CurrentActionRepeats() const = 0;
    // Stores the action; false, since a plain character has no animations.
    virtual bool SetAction(int action);

    // A frozen character neither advances nor blends its animation.
    void SetFrozen(bool frozen) { m_frozen = frozen; }
    bool IsFrozen() const { return m_frozen; }
    // Set each frame by the owner from its body.
    void SetFalling(bool falling) { m_falling = falling; }
    bool IsFalling() const { return m_falling; }
    int GetCurrentAction() const { return m_currentAction; }
    // Played, in turn, when the current animation ends.
    void QueueAction(int action) { m_queuedActions.push_back(action); }
    std::string GetActionName() const { return m_actionName; }
    // Plays the named sound at full volume.
    void PlayCharacterWav(const std::string& name);

protected:
    // Takes the first queued action; false when the queue is empty.
    bool PopQueuedAction(int* pAction);

    int m_currentAction;
    std::string m_actionName;

private:
    std::deque<int> m_queuedActions;
    bool m_frozen;
    bool m_falling;
};

} // namespace Trevalder

#endif
