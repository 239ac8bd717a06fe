// The one channel through which every take, drop and rotation of a crate is
// announced, by whoever made it (the control styles for the player, the
// rival's behaviours for the rival).  A take or a drop of a crate first
// brings the running state's navigation graph up to date; then every
// registered carrier other than the one that acted hears of it, in
// registration order, with false, and the one that acted last, with true.
// A rotation updates no graph: the control styles announce a crate turned
// where it rests as a take at its old orientation and a drop at its new one.
//
// Carriers register themselves (the rival does) and leave when they are
// destroyed: the notifier installs CarrierEnded as the carriers' end notice
// at start-up (PieceMover::SetEndNotice).  The list is not owned.  There is
// one notifier, reached through Singleton<SingleNotifier>::Instance().
//
// The graph upkeep belongs to the running state's base, which installs it at
// start-up; until then announcements reach the carriers only.
#ifndef TREVALDER_SINGLE_NOTIFIER_H
#define TREVALDER_SINGLE_NOTIFIER_H

#include <vector>

namespace Trevalder
{

class PieceMover;
class Takeable;

class SingleNotifier
{
public:
    // Brings the navigation graph up to date for a crate just taken or
    // dropped.
    typedef void (*GraphUpdate)(Takeable* pPiece);
    // Null for either leaves the graph alone.
    static void SetGraphUpkeep(GraphUpdate pieceTaken, GraphUpdate pieceDropped);

    // A carrier that ends leaves the notifier: the carriers' end notice.
    static void CarrierEnded(PieceMover* pMover);

    // Appends the carrier; one registered twice hears everything twice.
    void Register(PieceMover* pMover);
    // Removes every listing of the carrier.
    void Unregister(PieceMover* pMover);
    const std::vector<PieceMover*>& GetAllPms() const { return m_movers; }

    // A null piece updates no graph, but the carriers still hear of it; a
    // null actor leaves every registered carrier hearing false.
    void NotifyPieceTaken(Takeable* pPiece, PieceMover* pActor);
    void NotifyPieceDropped(Takeable* pPiece, PieceMover* pActor);
    void NotifyPieceRotated(Takeable* pPiece, PieceMover* pActor);

private:
    typedef void (PieceMover::*Notification)(Takeable*, bool);
    void TellCarriers(Notification notification, Takeable* pPiece, PieceMover* pActor);

    std::vector<PieceMover*> m_movers;

    static GraphUpdate s_pieceTaken;
    static GraphUpdate s_pieceDropped;
};

} // namespace Trevalder

#endif
