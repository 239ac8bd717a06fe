// The navigation graph in play: a graph with objects whose nodes carry
// counts, so that a crate's markers come and go with the crate, and which
// follows each take and drop by relinking only the pairs whose segments pass
// within the crate's radius + 4 of its centre, never by a rebuild.
//
// Counts: a marker added where a node already stands counts one more there;
// a node goes, with its links, when its count falls to 0.  After a build
// the scene's markers count 1 each, so a crate's marker on a scene marker
// makes a node of count 2 that outlives the crate's take.
//
// A drop relinks with the crate already in the grid, so that links its
// cells break go as surely as those its walls block.  After any sequence of
// takes and drops the graph holds the same nodes and links as a fresh build
// of the room would (neighbour lists may keep another order).
#ifndef TREVALDER_VISIBILITY_GRAPH_RC2_H
#define TREVALDER_VISIBILITY_GRAPH_RC2_H

#include "ai/VisibilityGraphWithObjects.h"

#include <map>

namespace Trevalder
{

class VisibilityGraphRc2 : public VisibilityGraphWithObjects
{
public:
    VisibilityGraphRc2();
    ~VisibilityGraphRc2() override;

    // One more count for a node; a new node counts 1.
    void AddPoint(const VertexBase& point) override;
    // The rebuild for a new level, after Clear, SetScene and SetLevel: the
    // grid, the scene's markers (count 1), their links, then each resting
    // crate's markers and links.
    void CreateGraph(float radius) override;
    // Called while the piece still rests where it was; leaves it taken
    // (state 5), out of the grid, its markers one count less, and the links
    // near it made and unmade as its going allows.
    void UpdatePieceTaken(Takeable* pPiece, float radius) override;
    // Called once the piece rests at its new place in state 0.
    void UpdatePieceDropped(Takeable* pPiece, float radius) override;
    // Empties the counts, then every node and link.
    void Clear() override;
    void AddLink(const VertexBase& a, const VertexBase& b) override;
    // Removes b from a's list and a from b's (an end that is no node
    // becomes one, without links).
    void RemoveLink(const VertexBase& a, const VertexBase& b) override;

    // One count less; at 0 or below the node goes with its links.
    void RemovePoint(const VertexBase& point);
    // Links each of the piece's markers with every node it sees both ways.
    void CreateAddPiece(Takeable* pPiece, float radius);
    // Counts the piece's markers in, then links them as CreateAddPiece.
    void AddPiece(Takeable* pPiece, float radius);
    // Takes the piece out of the grid and its markers' counts down.
    void RemovePiece(Takeable* pPiece, float radius);

    // The point's count; 0 when it has none.
    int GetCount(const VertexBase& point) const;

private:
    static std::vector<VertexBase> PiecePoints(Takeable* pPiece);

    std::map<VertexBase, int> m_counts;
};

} // namespace Trevalder

#endif
