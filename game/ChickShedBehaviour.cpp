/*
 * Gives the seek base a fixed speed and the class-wide graph, and on arrival tells the character
 * that it won.
 */
#include "game/ChickShedBehaviour.h"

#include "foundation/ProcessState.h"
#include "game/Chick.h"

namespace Trevalder
{

const float ChickShedBehaviour::SPEED = 1.0f;
SharedPtr<VisibilityGraph> ChickShedBehaviour::s_visgraph;
const bool ChickShedBehaviour::s_startRegistered = RegisterStartValue(&s_visgraph);

void ChickShedBehaviour::SetVisibilityGraph(SharedPtr<VisibilityGraph> pGraph)
{
    s_visgraph = pGraph;
}

void ChickShedBehaviour::ReachedTarget()
{
    // dynamic_cast skips a null character or one that is not a chick.
    if (Chick* pChick = dynamic_cast<Chick*>(m_pCharacter))
    {
        pChick->Win();
    }
}

} // namespace Trevalder
