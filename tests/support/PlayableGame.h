// The game brought to play over the open archive of the built data, for the
// tests and benchmarks that play a generated level: the engine's whole data
// load, the window's view, a new game started as the title starts it and
// the saved level entered as the show-level screen's start button enters
// it.  Plain files (the game
// state "gs.cfg", and "keymap.cfg", copied from the build) live in the given
// folder, which becomes the data root.
#ifndef TREVALDER_TEST_PLAYABLE_GAME_H
#define TREVALDER_TEST_PLAYABLE_GAME_H

#include "engine/Engine.h"
#include "foundation/File.h"
#include "states/EngineRunning.h"
#include "support/GlContext.h"

#include <filesystem>
#include <string>

namespace Trevalder
{

// False when the data load fails (after its own report).
inline bool StartPlaying(const std::string& folder)
{
    Engine* pEngine = Engine::Instance();
    std::error_code error;
    std::filesystem::copy_file(std::string(VORN_BUILD_DIR) + "/keymap.cfg", folder + "keymap.cfg",
                               std::filesystem::copy_options::overwrite_existing, error);
    File::SetRoot(folder, "/");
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
