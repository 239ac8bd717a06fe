// The running state: the level being played, registered as "running".
//
// Stand-in until the running state is built: it draws nothing, ignores the
// pad, and its data load says it is not built yet and fails.  Its interface
// towards the engine and the power-ups is the real one.
#ifndef TREVALDER_ENGINE_RUNNING_H
#define TREVALDER_ENGINE_RUNNING_H

#include "engine/EngineState.h"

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
};

} // namespace Trevalder

#endif
