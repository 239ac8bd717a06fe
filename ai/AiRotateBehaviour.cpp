/*
 * Each Update first clears the blocked flag. Until the drop happens, it holds the character still
 * and turns it towards the rival's piece rotation. Within TOLERANCE it drops the crate and checks
 * that the drop left it resting. It then announces the drop and sets m_done, after which only
 * success reports follow. OnActivated resets m_done for the next crate.
 */
#include "ai/AiRotateBehaviour.h"

#include "ai/Ai.h"
#include "ai/SingleNotifier.h"
#include "foundation/Angle.h"
#include "world/Takeable.h"

#include <cmath>

namespace Trevalder
{

const float AiRotateBehaviour::TURN_RATE = 90.0f;
const float AiRotateBehaviour::TOLERANCE = 10.0f;

void AiRotateBehaviour::Update()
{
    if (!m_pCharacter)
    {
        return;
    }
    Ai* pAi = dynamic_cast<Ai*>(m_pCharacter);
    // Cleared every frame, also after the drop.
    m_pCharacter->SetBlocked(false);
    if (m_done)
    {
        if (pAi && !m_pCharacter->IsFalling())
        {
            pAi->Succeeded();
        }
        return;
    }
    m_pCharacter->SetForwardAccel(0);
    m_pCharacter->SetForwardVel(0);
    const float yRot = m_pCharacter->GetOrientation()->yRot;
    // Without a rival the goal is the current yaw, so diff is 0 and the drop follows at once.
    const float diff = AngleCompare::DegDiff(yRot, pAi ? pAi->GetPieceYRot() : yRot);
    if (std::fabs(diff) >= TOLERANCE)
    {
        // The sign picks the turn direction. Example: diff 25 turns at +90, diff -12 at -90, and
        // diff 8 stops and drops.
        m_pCharacter->SetYRotateVel(diff > 0 ? TURN_RATE : -TURN_RATE);
        return;
    }
    m_pCharacter->SetYRotateVel(0);
    PieceMover* pMover = dynamic_cast<PieceMover*>(m_pCharacter);
    if (pMover)
    {
        pMover->ActionDropPiece();
    }
    Takeable* pCrate = dynamic_cast<Takeable*>(m_pTarget.GetPtr());
    // After the drop the crate must be back at UNKNOWN (resting); any other state, or a target
    // that is no crate, fails the task.
    if (!pCrate || pCrate->GetState() != UNKNOWN)
    {
        if (pAi)
        {
            pAi->Failed();
        }
        return;
    }
    Singleton<SingleNotifier>::Instance()->NotifyPieceDropped(pCrate, pMover);
    m_done = true;
}

} // namespace Trevalder
