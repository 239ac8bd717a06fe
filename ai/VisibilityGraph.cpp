#include "ai/VisibilityGraph.h"

namespace Trevalder
{

void VisibilityGraph::AddPoint(const VertexBase& point)
{
    if (m_nodes.find(point) == m_nodes.end())
    {
        m_nodes[point];
    }
}

bool VisibilityGraph::IsNode(const VertexBase& point) const
{
    return m_nodes.find(point) != m_nodes.end();
}

} // namespace Trevalder
