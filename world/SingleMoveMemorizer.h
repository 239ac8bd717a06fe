// The record of every piece drop of the current level, in the order of the
// drops, kept so that the level-completed screen can replay them one by
// one.  Every successful drop of every carrier adds one move; the running
// state empties the record when a level starts.  There is one record,
// reached through Singleton<SingleMoveMemorizer>::Instance().
#ifndef TREVALDER_SINGLE_MOVE_MEMORIZER_H
#define TREVALDER_SINGLE_MOVE_MEMORIZER_H

#include "foundation/Orientation.h"

#include <vector>

namespace Trevalder
{

// One drop: the piece's game-object id, where it was taken from and where
// it was dropped.
class MemMove
{
public:
    MemMove() : m_id(0) {}
    MemMove(int id, const Orientation& before, const Orientation& after) : m_id(id), m_before(before), m_after(after) {}

    int GetId() const { return m_id; }
    const Orientation& GetBefore() const { return m_before; }
    const Orientation& GetAfter() const { return m_after; }

private:
    int m_id;
    Orientation m_before;
    Orientation m_after;
};

class SingleMoveMemorizer
{
public:
    void Clear() { m_moves.clear(); }
    void AddMove(const MemMove& move) { m_moves.push_back(move); }
    int Size() const { return static_cast<int>(m_moves.size()); }
    // The move at the index; an index outside the record gives an empty
    // move (id 0, both orientations zero).
    MemMove GetMove(int index) const;

private:
    std::vector<MemMove> m_moves;
};

} // namespace Trevalder

#endif
