// Navigation graphs for tests: a graph whose sight lines are listed by the
// test instead of computed from a scene, whether two points of any graph
// are linked, and the links of any graph as one sorted list (each link
// once, its lesser end first) for comparing graphs.
#ifndef TREVALDER_TEST_SCRIPTED_GRAPH_H
#define TREVALDER_TEST_SCRIPTED_GRAPH_H

#include "ai/VisibilityGraph.h"

#include <algorithm>
#include <ostream>
#include <set>
#include <vector>

namespace Trevalder
{

class ScriptedGraph : public VisibilityGraph
{
public:
    // Sight from a to b (one way).
    void See(const VertexBase& a, const VertexBase& b) { m_sight.insert(Link(a, b)); }
    void SeeBothWays(const VertexBase& a, const VertexBase& b)
    {
        See(a, b);
        See(b, a);
    }
    bool PathExists(const VertexBase& a, const VertexBase& b, float) const override
    {
        return m_sight.count(Link(a, b)) > 0;
    }

private:
    std::set<Link> m_sight;
};

inline void PrintTo(const VisibilityGraph::Link& link, std::ostream* pOut)
{
    *pOut << link.first << "-" << link.second;
}

// Whether a and b are both nodes and b is among a's neighbours.
inline bool Linked(VisibilityGraph* pGraph, const VertexBase& a, const VertexBase& b)
{
    if (!pGraph->IsNode(a) || !pGraph->IsNode(b))
    {
        return false;
    }
    const VisibilityGraph::PointList& neighbours = pGraph->LookupNeighbours(a);
    return std::find(neighbours.begin(), neighbours.end(), b) != neighbours.end();
}

inline std::vector<VisibilityGraph::Link> SortedLinks(const VisibilityGraph& graph)
{
    std::vector<VisibilityGraph::Link> links;
    for (const VisibilityGraph::NodeMap::value_type& node : graph.GetNodes())
    {
        for (const VertexBase& q : node.second.points)
        {
            if (node.first < q)
            {
                links.push_back(VisibilityGraph::Link(node.first, q));
            }
        }
    }
    std::sort(links.begin(), links.end());
    return links;
}

} // namespace Trevalder

#endif
