// The game brought to play over the open archive of the built data, for the
// tests and benchmarks that play a generated level: the engine's whole data
// load (the states still without data of their own, the demo and the
// level-completed screen, stand in as recording states), the window's view,
// a new game started as the title starts it and the saved level entered as
// the show-level screen's start button enters it.  Plain files (the game
// state "gs.cfg", and "keymap.cfg", copied from the build) live in the given
// folder, which becomes the data root.
#ifndef TREVALDER_TEST_PLAYABLE_GAME_H
#define TREVALDER_TEST_PLAYABLE_GAME_H

#include "engine/Engine.h"
#include "foundation/File.h"
#include "states/EngineRunning.h"
#include "states/EngineStateDemo.h"
#include "states/EngineStateLevelCompleted.h"
#include "support/GlContext.h"
#include "support/RecordingState.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Trevalder
{

// False when the data load fails (after its own report).
inline bool StartPlaying(const std::string& folder, std::vector<std::string>* pLog)
{
    Engine* pEngine = Engine::Instance();
    std::error_code error;
    std::filesystem::copy_file(std::string(VORN_BUILD_DIR) + "/keymap.cfg", folder + "keymap.cfg",
                               std::filesystem::copy_options::overwrite_existing, error);
    File::SetRoot(folder, "/");
    for (const std::string& name : {EngineStateDemo::Name, EngineStateLevelCompleted::Name})
    {
        RecordingState::Register(name, pLog);
    }
    if (!pEngine->LoadFont() || !pEngine->Load())
    {
        return false;
    }
    pEngine->SetViewport(GlContext::WIDTH, GlContext::HEIGHT);
    pEngine->InitGl();
    pEngine->StartGame("");
    pEngine->ChangeState(EngineRunning::Name, Engine::IMMEDIATE);
    ER()->OnNewLevel();
    return true;
}

} // namespace Trevalder

#endif
