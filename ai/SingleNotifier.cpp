/*
 * Fans announcements of crate takes, drops and rotations out to the registered carriers, after the
 * optional graph upkeep hooks have run. The hooks are static and shared, while the carrier list
 * belongs to the single instance. A start-up routine installs CarrierEnded so that a destroyed
 * carrier drops out of that list.
 */
#include "ai/SingleNotifier.h"

#include "foundation/ProcessState.h"
#include "world/PieceMover.h"

#include <algorithm>

namespace Trevalder
{

// Both hooks stay null until SetGraphUpkeep is called, and a null hook is skipped.
SingleNotifier::GraphUpdate SingleNotifier::s_pieceTaken = 0;
SingleNotifier::GraphUpdate SingleNotifier::s_pieceDropped = 0;

namespace
{
void InstallEndNotice()
{
    PieceMover::SetEndNotice(&SingleNotifier::CarrierEnded);
}
// The flag exists only so that the registration runs during static initialisation.
const bool registered = ProcessState::RunAtStartUp(&InstallEndNotice);
} // namespace

void SingleNotifier::CarrierEnded(PieceMover* pMover)
{
    Singleton<SingleNotifier>::Instance()->Unregister(pMover);
}

void SingleNotifier::SetGraphUpkeep(GraphUpdate pieceTaken, GraphUpdate pieceDropped)
{
    s_pieceTaken = pieceTaken;
    s_pieceDropped = pieceDropped;
}

void SingleNotifier::Register(PieceMover* pMover)
{
    m_movers.push_back(pMover);
}

void SingleNotifier::Unregister(PieceMover* pMover)
{
    // The erase-remove pair drops every copy of the carrier, and does nothing if the carrier is
    // absent.
    m_movers.erase(std::remove(m_movers.begin(), m_movers.end(), pMover), m_movers.end());
}

void SingleNotifier::NotifyPieceTaken(Takeable* pPiece, PieceMover* pActor)
{
    // The graph is updated before any carrier hears, so a carrier that looks at the graph sees the
    // change.
    if (pPiece && s_pieceTaken)
    {
        s_pieceTaken(pPiece);
    }
    TellCarriers(&PieceMover::NotifyPieceTaken, pPiece, pActor);
}

void SingleNotifier::NotifyPieceDropped(Takeable* pPiece, PieceMover* pActor)
{
    if (pPiece && s_pieceDropped)
    {
        s_pieceDropped(pPiece);
    }
    TellCarriers(&PieceMover::NotifyPieceDropped, pPiece, pActor);
}

void SingleNotifier::NotifyPieceRotated(Takeable* pPiece, PieceMover* pActor)
{
    TellCarriers(&PieceMover::NotifyPieceRotated, pPiece, pActor);
}

void SingleNotifier::TellCarriers(Notification notification, Takeable* pPiece, PieceMover* pActor)
{
    // By index, so that a carrier that registers or leaves while it hears
    // never leaves the walk on a stale iterator.
    for (size_t i = 0; i < m_movers.size(); ++i)
    {
        if (m_movers[i] != pActor)
        {
            (m_movers[i]->*notification)(pPiece, false);
        }
    }
    // The actor hears true even when it never registered. With carriers [A, B, A] and actor A, B
    // hears false and then A hears true once.
    if (pActor)
    {
        (pActor->*notification)(pPiece, true);
    }
}

} // namespace Trevalder
