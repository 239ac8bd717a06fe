// The state registered as "selectlevel": a menu of the levels reached so
// far, under the prompt ".please select start level.".  It is loaded with
// the others, but no path of play switches to it.
//
// Entering it (with Initialise) reads the level reached from the level-select
// file "gamedata.cfg" through a game state of its own, so the engine's game
// state keeps its own file; an unreadable file counts as level 0.  The menu
// lists "level 1" up to the level after the one reached, at most MAX_ITEMS
// of them, with the last selected.  Up and down move the selection; the
// start button's press makes the chosen level the engine's "real_level"
// (not saved) and switches to "showlevel".
#ifndef TREVALDER_ENGINE_STATE_SELECT_LEVEL_H
#define TREVALDER_ENGINE_STATE_SELECT_LEVEL_H

#include "engine/EngineMenuState.h"
#include "scene/SolidComponent.h"

#include <string>

namespace Trevalder
{

class EngineStateSelectLevel : public EngineMenuState
{
public:
    static std::string Name;
    // The most levels the menu lists.
    static constexpr int MAX_ITEMS = 100;

    ~EngineStateSelectLevel() override;

    // The menu of the levels reached; true.
    bool Initialise() override;
    // The prompt, then the menu background.
    bool Load() override;
    void Draw() override;
    void Red(bool pressed) override;

    SharedPtr<SolidComponent> GetPrompt() const { return m_pPrompt; }

private:
    SharedPtr<SolidComponent> m_pPrompt;
};

} // namespace Trevalder

#endif
