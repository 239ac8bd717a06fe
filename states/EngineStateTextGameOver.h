// The state registered as "textgameover": the game-over text.
//
// Stand-in until it is built: it draws nothing, ignores the pad, and its
// data load says it is not built yet and fails.
#ifndef TREVALDER_ENGINE_STATE_TEXT_GAME_OVER_H
#define TREVALDER_ENGINE_STATE_TEXT_GAME_OVER_H

#include "engine/EngineState.h"

#include <string>

namespace Trevalder
{

class EngineStateTextGameOver : public EngineState
{
public:
    static std::string Name;

    bool Load() override;
    void Draw() override {}
};

} // namespace Trevalder

#endif
