// The state registered as "paused": the pause screen with its menus.
//
// Stand-in until it is built: it draws nothing, ignores the pad, and its
// data load says it is not built yet and fails.
#ifndef TREVALDER_ENGINE_PAUSED_H
#define TREVALDER_ENGINE_PAUSED_H

#include "engine/EngineState.h"

#include <string>

namespace Trevalder
{

class EnginePaused : public EngineState
{
public:
    static std::string Name;

    // The pause screen shows the key help.
    EnginePaused() { m_showControls = 1; }

    bool Load() override;
    void Draw() override {}
};

} // namespace Trevalder

#endif
