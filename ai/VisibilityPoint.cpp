/*
 * A scene component that marks a navigation point, registered with the composite factory under
 * "visb" at start-up. It holds a zero-radius sphere at its transformed origin and gives that
 * centre to a graph as a node.
 */
#include "ai/VisibilityPoint.h"

#include "ai/VisibilityGraph.h"
#include "foundation/Matrix.h"
#include "foundation/ProcessState.h"
#include "foundation/SceneVertex.h"
#include "scene/CompositeFactory.h"

namespace Trevalder
{

namespace
{
// Scene files hold navigation markers as children named "*.visb".
void RegisterMarkerExtension()
{
    CompositeFactory::Instance()->Register("visb", &CompositeFactory::Make<VisibilityPoint>);
}
// The flag's initializer runs the registration during static initialization.
const bool s_registered = ProcessState::RunAtStartUp(&RegisterMarkerExtension);
} // namespace

SharedPtr<SolidComponent> VisibilityPoint::Clone() const
{
    return SharedPtr<SolidComponent>(new VisibilityPoint(*this));
}

bool VisibilityPoint::Load(const std::string&)
{
    // The argument is ignored; the sphere stays at the origin until RecalculateAbsoluteCoords
    // runs.
    m_boundingSphere = BoundingSphere(VertexBase(0, 0, 0), 0);
    return true;
}

void VisibilityPoint::RecalculateAbsoluteCoords(const Matrix& m)
{
    // The local origin passed through the matrix gives the marker's world position.
    SceneVertex origin(0, 0, 0);
    origin.CalcAbsoluteCoord(m);
    m_boundingSphere = BoundingSphere(origin.GetAbsolute(), 0);
}

void VisibilityPoint::AddVisibilityPoint(VisibilityGraph* pGraph) const
{
    if (pGraph)
    {
        pGraph->AddPoint(m_boundingSphere.GetCentre());
    }
}

} // namespace Trevalder
