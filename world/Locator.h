// A sphere that sends its messages once, when the object it waits for
// touches it: the touching object's id must be the reaction id (0 is the
// player).  Firing puts it out of play (state 2), where it ignores touches;
// a message with code 0 rearms it.  Drawing it draws its sphere, a
// debugging aid.
//
// Record: the reaction object id, a bounding-sphere record, then a message
// list whose sender is the locator.
#ifndef TREVALDER_LOCATOR_H
#define TREVALDER_LOCATOR_H

#include "foundation/Orientation.h"
#include "scene/BoundingSphere.h"
#include "world/GameObject.h"
#include "world/MessageList.h"

namespace Trevalder
{

class Locator : public GameObject
{
public:
    Locator() : m_reactionId(-1) {}

    bool Load(File* pFile) override;
    void Draw() override { m_sphere.Draw(); }
    const BoundingSphere* GetBoundingSphere() const override { return &m_sphere; }
    void CreateBoundingSphere(const Matrix&) override {}
    const char* GetTypeName() const override { return "locator"; }
    // The character touching this frame counts as an object touching it;
    // null does nothing.
    void HandlePlayerCollision(CharacterGameObject* pCharacter) override;
    // Fires when in play and touched by the reaction object.
    void HandleObjectCollision(GameObject* pOther) override;
    // Moves the sphere's centre to the orientation's position.
    void SetOrientation(const Orientation& o) override;
    // This locator's own orientation: the sphere's centre, no rotation.
    Orientation* GetOrientation() override;

    void SendMessages() const { m_messages.SendMessages(); }
    int GetReactionId() const { return m_reactionId; }

private:
    int m_reactionId;
    BoundingSphere m_sphere;
    MessageList m_messages;
    Orientation m_orientation;
};

} // namespace Trevalder

#endif
