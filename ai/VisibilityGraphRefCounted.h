// A graph with objects that counts its links instead of its points: each
// direction of a link has a count, raised each time the link is made again
// and lowered as the crates that made it go.  Each crate remembers the links
// its markers brought in, so that taking it lowers just those.
//
// A link made anew counts 1 each way; made again (from either end) both
// counts rise.  A crate's removal lowers each link it recorded twice each
// way; a link whose count falls to exactly 0 goes, and an end left without
// links stops being a node.  A build or a Clear forgets every count and
// every crate's links, so a second build starts afresh.
//
// Nothing in the game makes one; it is used like the live graph: Clear,
// SetScene, SetLevel, CreateGraph, then one update per take and per drop.
#ifndef TREVALDER_VISIBILITY_GRAPH_REF_COUNTED_H
#define TREVALDER_VISIBILITY_GRAPH_REF_COUNTED_H

#include "ai/VisibilityGraphWithObjects.h"

#include <map>
#include <vector>

namespace Trevalder
{

class VisibilityGraphRefCounted : public VisibilityGraphWithObjects
{
public:
    typedef std::vector<Link> LinkList;

    VisibilityGraphRefCounted();
    ~VisibilityGraphRefCounted() override;

    // The grid, the scene's markers and their links (each counted 2, made
    // from both ends), then the resting crates' markers and their links,
    // recorded under each crate.
    void CreateGraph(float radius) override;
    // The piece's links go as RemovePiece takes them, then the pairs it
    // blocked (through its own sphere) are linked.
    void UpdatePieceTaken(Takeable* pPiece, float radius) override;
    // The links through the piece's sphere that it now blocks go, then the
    // piece comes in as AddPiece.
    void UpdatePieceDropped(Takeable* pPiece, float radius) override;
    // Every node, link, count and crate's record.
    void Clear() override;
    void AddLink(const VertexBase& a, const VertexBase& b) override;
    // Unlinks a and b, erases an end left without links and sets both
    // counts to 0.
    void RemoveLink(const VertexBase& a, const VertexBase& b) override;

    // The count of (a, b) becomes 1.
    void InitRefcount(const VertexBase& a, const VertexBase& b);
    // The count of (a, b) rises by one (from 0 when it has none).
    void IncRefcount(const VertexBase& a, const VertexBase& b);
    // The count of (a, b) falls by one (from 0 when it has none); the new
    // count.
    int DecRefcount(const VertexBase& a, const VertexBase& b);
    // Lowers the counts of (a, b) and (b, a); RemoveLink when the first is
    // then exactly 0.
    void DecrementRemoveLink(const VertexBase& a, const VertexBase& b);
    // The count of (a, b); 0 when it has none.
    int GetRefcount(const VertexBase& a, const VertexBase& b) const;

    void AddPieceLink(Takeable* pPiece, const Link& link);
    void ResetPieceLinks(Takeable* pPiece);
    // The links recorded under the piece; none when it has no record.
    LinkList GetPieceLinks(Takeable* pPiece) const;

    // Into the grid, then each marker linked with every node it sees both
    // ways, each link recorded under the piece.
    void CreateAddPiece(Takeable* pPiece, float radius);
    // The same, the markers first made nodes.
    void AddPiece(Takeable* pPiece, float radius);
    // Out of the grid; each recorded link lowered from both ends, then the
    // record forgotten.
    void RemovePiece(Takeable* pPiece, float radius);

private:
    void LinkPiece(Takeable* pPiece, float radius);
    static std::vector<VertexBase> PiecePoints(Takeable* pPiece);

    std::map<Link, int> m_counts;
    std::map<Takeable*, LinkList> m_pieceLinks;
};

} // namespace Trevalder

#endif
