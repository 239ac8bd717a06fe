// A graph that knows nothing and lets nothing through: it keeps no node or
// link, every operation does nothing, and no path exists between any two
// points, so a search on it succeeds only where it starts at its goal.
// Nothing in the game makes one.
#ifndef TREVALDER_VISIBILITY_GRAPH_NULL_H
#define TREVALDER_VISIBILITY_GRAPH_NULL_H

#include "ai/VisibilityGraphWithObjects.h"

namespace Trevalder
{

class VisibilityGraphNull : public VisibilityGraphWithObjects
{
public:
    void AddPoint(const VertexBase&) override {}
    void CreateGraph(float) override {}
    void UpdatePieceTaken(Takeable*, float) override {}
    void UpdatePieceDropped(Takeable*, float) override {}
    void Clear() override {}
    void ClearVisPoint(const VertexBase&) override {}
    bool PathExists(const VertexBase&, const VertexBase&, float) const override { return false; }
    void AddLink(const VertexBase&, const VertexBase&) override {}
    void RemoveLink(const VertexBase&, const VertexBase&) override {}
    void UpdatePieceRotated(Takeable*, float) override {}
};

} // namespace Trevalder

#endif
