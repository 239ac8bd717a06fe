// The running state's base: an in-level state that keeps the navigation
// graph of the level it shows up to date, and answers whether a character
// rests in the space right above a piece (the player asks it through the
// seam it owns, Player::SetPieceSupportTest, installed at start-up).
//
// Stand-in until the navigation-graph upkeep is built: it keeps no graph,
// and no piece supports a character.
#ifndef TREVALDER_ENGINE_RUNNING_VIS_GRAPH_H
#define TREVALDER_ENGINE_RUNNING_VIS_GRAPH_H

#include "engine/EngineRunningBase.h"

namespace Trevalder
{

class CharacterGameObject;
class Level;
class Takeable;

class EngineRunningVisGraph : public EngineRunningBase
{
public:
    static bool PieceSupportsObject(Takeable* pPiece, Level* pLevel, CharacterGameObject* pCharacter);
};

} // namespace Trevalder

#endif
