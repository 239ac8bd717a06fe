// A crate move of the rival's planner: a crate type and the orientation a
// crate of that type is to take.  A ranked move adds the score its
// evaluators gave it and the crate that would make it (not owned).
//
// Ranked moves are the same move when their types are equal and their
// orientations are exactly equal (neither less than the other); score and
// crate play no part.
#ifndef TREVALDER_MOVE_H
#define TREVALDER_MOVE_H

#include "foundation/Orientation.h"

#include <string>

namespace Trevalder
{

class File;
class TakeableCrate;

class Move
{
public:
    Move() {}
    Move(const std::string& type, const Orientation& o) : m_type(type), m_orientation(o) {}

    // The crate type line, then the orientation record; false after one
    // report: "Expected piece type.", or the orientation's own message and
    // "Failed to load piece orientation for move.".
    bool Load(File* pFile);

    const std::string& GetType() const { return m_type; }
    const Orientation& GetOrientation() const { return m_orientation; }
    void SetOrientation(const Orientation& o) { m_orientation = o; }

private:
    std::string m_type;
    Orientation m_orientation;
};

class RankedMove : public Move
{
public:
    RankedMove() : m_score(0), m_pCrate(0) {}
    explicit RankedMove(const Move& move) : Move(move), m_score(0), m_pCrate(0) {}
    RankedMove(const Move& move, TakeableCrate* pCrate) : Move(move), m_score(0), m_pCrate(pCrate) {}

    bool operator==(const RankedMove& rhs) const
    {
        return GetType() == rhs.GetType() && !(GetOrientation() < rhs.GetOrientation()) &&
               !(rhs.GetOrientation() < GetOrientation());
    }

    float GetScore() const { return m_score; }
    void SetScore(float score) { m_score = score; }
    TakeableCrate* GetCrate() const { return m_pCrate; }

private:
    float m_score;
    TakeableCrate* m_pCrate;
};

} // namespace Trevalder

#endif
