// The state registered as "textgameover": ".game over." over the picture
// "game_over_bg", in letterbox, after the dead state.  After
// "game_over_text_time" seconds, or at a press of the start button, it
// shows the title at once.
//
// It also loads a motion function ("game_over_func_type" read from
// "game_over_func_file") and holds it, but the text stays still.
#ifndef TREVALDER_ENGINE_STATE_TEXT_GAME_OVER_H
#define TREVALDER_ENGINE_STATE_TEXT_GAME_OVER_H

#include "states/EngineStateText.h"

#include <string>

namespace Trevalder
{

class EngineStateTextGameOver : public EngineStateText
{
public:
    static std::string Name;

    EngineStateTextGameOver();
    ~EngineStateTextGameOver() override;

    // The text, the background, the motion function and the time limit;
    // false after the first failure, each reported but the background's
    // ("Failed to load Game Over letters." when not one letter was built, "Bad function type for Game
    // Over text.", "Couldn't open Game Over function file.", "Failed to load
    // Game Over text function.", "No Game Over text time.").
    bool Load() override;
    void Red(bool pressed) override;
    // The title, at once.
    void TimerExpired() override;
};

} // namespace Trevalder

#endif
