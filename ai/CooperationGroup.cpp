/*
 * Keeps the group's member list and a deque of placed crate ids, newest at the front. SetPieceUsed
 * keeps each id at most once by removing it before any re-insert, so a position in the deque is
 * its recency. The height counts look each id up in the engine and keep only takeables resting at
 * exactly that y, with the ramp count also checking the crate type.
 */
#include "ai/CooperationGroup.h"

#include "engine/Engine.h"
#include "game/TakeableCrate.h"
#include "world/PieceMover.h"
#include "world/Takeable.h"

#include <algorithm>

namespace Trevalder
{

const char* const CooperationGroup::RAMP_TYPE = "ramp2_2_4.comp";

namespace
{
// The takeable of the id resting exactly at the height, or null.
Takeable* TakeableAtHeight(int id, float height)
{
    Takeable* pPiece = dynamic_cast<Takeable*>(Engine::Instance()->GetGameObject(id).GetPtr());
    // Exact float comparison of the resting y: a crate at 2.0001 does not count at 2.0.
    if (!pPiece || !pPiece->GetOrientation() || pPiece->GetOrientation()->y != height)
    {
        return 0;
    }
    return pPiece;
}
} // namespace

CooperationGroup* CooperationGroup::Of(const PieceMover* pMover)
{
    return dynamic_cast<CooperationGroup*>(pMover->GetCooperationGroup());
}

void CooperationGroup::Join(PieceMover* pMover)
{
    // No duplicate check, and the group only points at the carrier.
    m_members.push_back(pMover);
    pMover->SetCooperationGroup(this);
}

bool CooperationGroup::IsPieceUsed(int id) const
{
    return std::find(m_usedPieces.begin(), m_usedPieces.end(), id) != m_usedPieces.end();
}

int CooperationGroup::GetPieceOrder(int id) const
{
    auto it = std::find(m_usedPieces.begin(), m_usedPieces.end(), id);
    // Position in the deque is recency: 0 for the front, the crate placed last.
    return it == m_usedPieces.end() ? -1 : static_cast<int>(it - m_usedPieces.begin());
}

void CooperationGroup::SetPieceUsed(int id, bool used)
{
    // Removing first keeps each id at most once. Example: [7,3,9] with SetPieceUsed(9,true)
    // becomes [9,7,3]; with false it becomes [7,3].
    m_usedPieces.erase(std::remove(m_usedPieces.begin(), m_usedPieces.end(), id), m_usedPieces.end());
    if (used)
    {
        m_usedPieces.push_front(id);
    }
}

void CooperationGroup::Clear()
{
    m_members.clear();
    m_usedPieces.clear();
}

int CooperationGroup::GetNumPiecesPlacedAtHeight(float height) const
{
    return static_cast<int>(std::count_if(m_usedPieces.begin(), m_usedPieces.end(),
                                          [height](int id) { return TakeableAtHeight(id, height) != 0; }));
}

int CooperationGroup::GetNumRampsPlacedAtHeight(float height) const
{
    return static_cast<int>(std::count_if(m_usedPieces.begin(), m_usedPieces.end(), [height](int id) {
        const TakeableCrate* pCrate = dynamic_cast<const TakeableCrate*>(TakeableAtHeight(id, height));
        // Only takeable crates at the height whose type matches the ramp type are counted.
        return pCrate && pCrate->GetType() == RAMP_TYPE;
    }));
}

} // namespace Trevalder
