/*
 * Restarts the rival's current step by leaving its state and entering it again.
 */
#include "ai/Strategy.h"

#include "ai/Ai.h"

namespace Trevalder
{

void Strategy::RestartStep()
{
    if (m_pAi->GetState() == OUT_OF_PLAY)
    {
        return;
    }
    State kept = m_pAi->GetState();
    m_pAi->SetState(OUT_OF_PLAY);
    m_pAi->SetState(kept);
}

} // namespace Trevalder
