#include "states/EngineRunningVisGraph.h"

#include "world/Player.h"

namespace Trevalder
{

namespace
{
// The player asks whether it rests on a piece through this test.
const bool registered = (Player::SetPieceSupportTest(&EngineRunningVisGraph::PieceSupportsObject), true);
} // namespace

bool EngineRunningVisGraph::PieceSupportsObject(Takeable*, Level*, CharacterGameObject*)
{
    return false;
}

} // namespace Trevalder
