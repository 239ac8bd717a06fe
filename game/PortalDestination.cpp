/*
 * An arrival point that loads only an orientation and derives its sphere from it on request.
 */
#include "game/PortalDestination.h"

namespace Trevalder
{

bool PortalDestination::Load(File* pFile)
{
    return m_orientation.Load(pFile);
}

const BoundingSphere* PortalDestination::GetBoundingSphere() const
{
    m_sphere = BoundingSphere(m_orientation.GetVertex(), 1.0f);
    return &m_sphere;
}

} // namespace Trevalder
