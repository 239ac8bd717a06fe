// The state registered as "dead": the level shown on, no longer moving,
// after the level timer ran out.  Entering it installs the follow camera in
// the running state (saving "camera_style" "follow"), turns the letterbox
// on and plays "game_over_midi"; each frame the running state draws the
// level, with its player standing still, but the world takes no step.
// After "game_over_max" seconds it fades to the game-over text.
//
// It loads "game_over_comp" and holds it, but never draws it.
#ifndef TREVALDER_ENGINE_DEAD_STATE_H
#define TREVALDER_ENGINE_DEAD_STATE_H

#include "engine/EngineState.h"
#include "scene/SolidComponent.h"

#include <string>

namespace Trevalder
{

class EngineDeadState : public EngineState
{
public:
    static std::string Name;

    EngineDeadState();
    ~EngineDeadState() override;

    // Starts the time count and the song.
    bool Initialise() override;
    void SetActive(bool active) override;
    // "Failed to load Game Over state." without the solid.
    bool Load() override;
    void Draw() override;
    void DrawOverlays() override {}

    float GetElapsedTime() const { return m_elapsedTime; }
    float GetTimeShown() const { return m_timeShown; }

private:
    float m_elapsedTime;
    float m_timeShown;
    SharedPtr<SolidComponent> m_pGameOver;
    std::string m_song;
};

} // namespace Trevalder

#endif
