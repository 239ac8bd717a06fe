// The state registered as "level_comp": the replay of a completed level,
// which the engine switches to once the last stupid is home.
//
// Coming, it puts every crate back where the level started, takes the
// player and every rival out of play and sets a camera at (0, 20, 0) that
// looks down at a target.  Then it replays the crate drops the level
// recorded (SingleMoveMemorizer), one by one, 5/n seconds apart for n drops
// with the first on the first frame, each crate put where it was dropped
// and looked at; a recorded id that names no game object moves nothing.
// With no drop recorded, the first step looks down at the level's first
// shed, where the stupids went home, and the level stays in view for the
// same five seconds.  Five seconds after the first step the replay is over: the screen stays clear, the saved "real_level" goes one
// up, the next level is built while the fade to "showlevel" runs, and the
// game state is saved.  The world steps on meanwhile; the start button, as
// in the demo, starts a new game.  Quitting the game during the replay
// saves the next level and the game state as its end would have.
#ifndef TREVALDER_ENGINE_STATE_LEVEL_COMPLETED_H
#define TREVALDER_ENGINE_STATE_LEVEL_COMPLETED_H

#include "states/EngineStateDemo.h"

#include <string>

namespace Trevalder
{

class SimpleTargetCamera;

class EngineStateLevelCompleted : public EngineStateDemo
{
public:
    static std::string Name;
    // The replay's length, whatever the number of drops.
    static const float REPLAY_TIME;

    EngineStateLevelCompleted();
    ~EngineStateLevelCompleted() override;

    void SetActive(bool active) override;
    void Draw() override;
    // The world step on the completed level.
    void Update() override;
    void GameOver() override {}
    // Quitting during the replay saves what its end would have saved.
    void Quit() override;
    // The target camera from where it stands, then the sky.
    void DoCameraWork() override;
    void DrawPlayer() override {}

    // Every rival out of play.
    void DisableAis();

    int GetReplayIndex() const { return m_replayIndex; }
    bool IsDone() const { return m_done; }

private:
    // The steps of the replay: one a recorded drop, or one alone (the look
    // over the level) with none.
    static int ReplaySteps();
    // The camera the constructor made.
    SimpleTargetCamera* TargetCamera();
    // The next step taken; false when none is left.
    bool ReplayStep();
    // The camera aimed at the level's first shed (at nothing without one).
    void LookOverTheLevel();
    // The next level's number set as the one reached (not saved yet).
    int CountTheLevel();
    // The level counted as done: the next one saved and built.
    void Finish();

    float m_stepTime;
    int m_replayIndex;
    bool m_done;
};

} // namespace Trevalder

#endif
