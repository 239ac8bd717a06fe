// The running state: the level being played, registered as "running".  It
// holds the score and the level timer, which game content reaches to add
// points and time.
//
// Stand-in until the running state is built: it draws nothing, ignores the
// pad, and its data load says it is not built yet and fails.  Its interface
// towards the engine and the game content is the real one.
#ifndef TREVALDER_ENGINE_RUNNING_H
#define TREVALDER_ENGINE_RUNNING_H

#include "engine/EngineState.h"
#include "foundation/SharedPtr.h"
#include "game/PowerGuage.h"
#include "game/Score.h"

#include <string>

namespace Trevalder
{

class EngineRunning : public EngineState
{
public:
    static std::string Name;

    EngineRunning();

    bool Load() override;
    void Draw() override {}

    // Sets up a new game; called by Engine::StartGame after Initialise().
    void OnNewGame() {}
    // Multiplies the player's speed; RestorePlayerSpeed returns to the
    // configured speed.
    void MultPlayerSpeed(float) {}
    void RestorePlayerSpeed() {}

    // Adds points to the score (raising the high score with it).
    void IncreaseScore(int points);
    // Adds time to the level timer, never beyond the level's full time.
    void IncreaseLevelTime(float seconds);

    Score& GetScore() { return m_score; }
    PowerGuage* GetLevelTimer() { return m_pLevelTimer.GetPtr(); }

private:
    Score m_score;
    SharedPtr<PowerGuage> m_pLevelTimer;
};

// The running state registered under EngineRunning::Name, or null while none
// is.  Everything that needs the running state's own operations reaches it
// here.
EngineRunning* ER();

} // namespace Trevalder

#endif
