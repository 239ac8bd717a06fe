// A group of crate carriers that build together, and their shared record of
// the crates placed by any of them, the most recent first, each crate at
// most once.  The rival's move evaluators read the record; the running
// state puts the player alone into a new group at every level.
//
// Carriers are listed in joining order and are not owned; one that joins
// twice is listed twice.  Joining also makes the group the carrier's own
// (a carrier holds it as its world/PieceMoverGroup.h), and Of reads it back.
#ifndef TREVALDER_COOPERATION_GROUP_H
#define TREVALDER_COOPERATION_GROUP_H

#include "world/PieceMoverGroup.h"

#include <deque>
#include <vector>

namespace Trevalder
{

class PieceMover;

class CooperationGroup : public PieceMoverGroup
{
public:
    // The crate type of ramps, as a level file names it.
    static const char* const RAMP_TYPE;

    // The cooperation group the carrier builds with; null when it has no
    // group, or one that is no cooperation group.
    static CooperationGroup* Of(const PieceMover* pMover);

    CooperationGroup() {}
    ~CooperationGroup() override {}

    void Join(PieceMover* pMover);
    const std::vector<PieceMover*>& GetMembers() const { return m_members; }

    bool IsPieceUsed(int id) const;
    // 0 for the crate placed last, 1 for the one before, ...; -1 for a crate
    // not in the record.
    int GetPieceOrder(int id) const;
    // Forgets the crate, then, when used, puts it at the front.
    void SetPieceUsed(int id, bool used);
    const std::deque<int>& GetUsedPieces() const { return m_usedPieces; }

    // Forgets the members and the record.
    void Clear();

    // How many recorded crates rest exactly at the height; ids whose object
    // is gone, or is no crate, do not count.
    int GetNumPiecesPlacedAtHeight(float height) const;
    // The same for the recorded ramps (crates of type RAMP_TYPE).
    int GetNumRampsPlacedAtHeight(float height) const;

private:
    std::vector<PieceMover*> m_members;
    std::deque<int> m_usedPieces;
};

} // namespace Trevalder

#endif
