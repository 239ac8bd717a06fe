// Where a portal sends what touches it: an invisible place in a room of a
// level.  Whatever arrives takes its orientation, and its sphere (radius 1
// about its position) is its own.
//
// Record (level files): an orientation record.
#ifndef TREVALDER_PORTAL_DESTINATION_H
#define TREVALDER_PORTAL_DESTINATION_H

#include "foundation/Orientation.h"
#include "scene/BoundingSphere.h"
#include "world/GameObject.h"

namespace Trevalder
{

class PortalDestination : public GameObject
{
public:
    // The orientation record, which reports its own errors.
    bool Load(File* pFile) override;
    void Draw() override {}
    // Radius 1 about the destination's position.
    const BoundingSphere* GetBoundingSphere() const override;
    void CreateBoundingSphere(const Matrix&) override {}
    const char* GetTypeName() const override { return "portaldest"; }
    void SetOrientation(const Orientation& o) override { m_orientation = o; }
    Orientation* GetOrientation() override { return &m_orientation; }

private:
    Orientation m_orientation;
    // Follows the orientation, which callers may change through its pointer.
    mutable BoundingSphere m_sphere;
};

} // namespace Trevalder

#endif
