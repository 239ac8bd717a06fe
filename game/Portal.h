// A portal of a level file: an invisible sphere that moves whatever touches
// it to a portal destination, into the destination's room.
//
// The player arrives at the destination's orientation with the running
// state's camera there too, and the destination's room becomes the current
// room; any other object arrives at the same orientation and moves into
// that room.  Each crossing plays the sound named by "portal".  A portal
// whose destination id names no PortalDestination does nothing.
//
// Record (level files): a bounding-sphere record, then the id of the
// destination.
#ifndef TREVALDER_PORTAL_H
#define TREVALDER_PORTAL_H

#include "foundation/Orientation.h"
#include "scene/BoundingSphere.h"
#include "world/GameObject.h"

namespace Trevalder
{

class PortalDestination;

class Portal : public GameObject
{
public:
    Portal() : m_destinationId(0) {}

    // False after one report.
    bool Load(File* pFile) override;
    void Draw() override {}
    const BoundingSphere* GetBoundingSphere() const override { return &m_sphere; }
    void CreateBoundingSphere(const Matrix&) override {}
    const char* GetTypeName() const override { return "portal"; }
    // Sends the player through.
    void HandlePlayerCollision(CharacterGameObject* pPlayer) override;
    // Sends the object through.
    void HandleObjectCollision(GameObject* pObject) override;
    // The sphere's centre moves to the orientation's position.
    void SetOrientation(const Orientation& o) override;
    // The sphere's centre, with no rotation.
    Orientation* GetOrientation() override;

    int GetDestinationId() const { return m_destinationId; }

private:
    // The destination, or null when the id names none; a crossing plays
    // the portal's sound first.
    SharedPtr<PortalDestination> Cross();

    BoundingSphere m_sphere;
    int m_destinationId;
    Orientation m_orientation;
};

} // namespace Trevalder

#endif
