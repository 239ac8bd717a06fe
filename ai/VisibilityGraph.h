// The navigation graph of one room: marker points of the room's scene
// (VisibilityPoint nodes) become its nodes.
//
// For now the graph only collects its nodes, which is what the scene graph
// feeds it; linking nodes by line of sight and searching paths come with
// the path finder.
#ifndef TREVALDER_VISIBILITY_GRAPH_H
#define TREVALDER_VISIBILITY_GRAPH_H

#include "foundation/SharedPtr.h"
#include "foundation/VertexBase.h"

#include <map>
#include <vector>

namespace Trevalder
{

class VisibilityGraph : public Shareable
{
public:
    VisibilityGraph() {}
    ~VisibilityGraph() override {}

    // Makes the point a node with no neighbours, unless it is one already
    // (points within 5e-05 per coordinate are one node).
    virtual void AddPoint(const VertexBase& point);

    bool IsNode(const VertexBase& point) const;
    int GetNumNodes() const { return static_cast<int>(m_nodes.size()); }

protected:
    typedef std::map<VertexBase, std::vector<VertexBase> > NodeMap;
    NodeMap m_nodes;
};

} // namespace Trevalder

#endif
