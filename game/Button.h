// A button of a level file: a solid that travels between an un-set and a
// set pose and, when it is set, sends its list of messages -- the way a
// level wires a button to the objects it controls.
//
// Touching an unset button sets it; only a message or a state request
// unsets it again (any state but SET unsets it).  A move between the poses
// takes one second and always finishes: while the button moves, every
// request to set or unset it is ignored.  Entering its room unsets it, so it
// starts each visit travelling from the set pose to the un-set pose.  It
// casts no shadow.
//
// Record (level files): the solid's scene file name, the set pose and the
// un-set pose (orientation records), then a message list whose messages
// the button sends.
#ifndef TREVALDER_BUTTON_H
#define TREVALDER_BUTTON_H

#include "foundation/Orientation.h"
#include "world/MessageList.h"
#include "world/SolidGameObject.h"

namespace Trevalder
{

class Button : public SolidGameObject
{
public:
    Button() : m_moving(false), m_travel(0) {}

    // The record; the button rests at its un-set pose.  False after one
    // report.
    bool Load(File* pFile) override;
    // SET sets the button; any other state unsets it (see Set).
    void SetState(State s) override;
    const char* GetTypeName() const override { return "button"; }
    // Moves the button along its travel, or holds it at its pose.
    void Update() override;
    // A player touching the unset button sets it.
    void HandlePlayerCollision(CharacterGameObject* pPlayer) override;
    // Unsets the button, travelling from the set pose.
    void OnRoomEntry() override;
    void DrawShadow() const override {}

    // Starts a move to the set pose (sending the messages) or to the un-set
    // pose; nothing while a move runs.
    void Set(bool set);

    bool IsMoving() const { return m_moving; }
    const MessageList& GetMessages() const { return m_messages; }

private:
    Orientation m_setPose;
    Orientation m_unsetPose;
    MessageList m_messages;
    bool m_moving;
    // From 0 to 1: how far the current move has gone; a move takes a
    // second.
    float m_travel;
};

} // namespace Trevalder

#endif
