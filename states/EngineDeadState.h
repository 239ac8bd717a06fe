// The state registered as "dead": the level shown on after the timer ran out.
//
// Stand-in until it is built: it draws nothing, ignores the pad, and its
// data load says it is not built yet and fails.
#ifndef TREVALDER_ENGINE_DEAD_STATE_H
#define TREVALDER_ENGINE_DEAD_STATE_H

#include "engine/EngineState.h"

#include <string>

namespace Trevalder
{

class EngineDeadState : public EngineState
{
public:
    static std::string Name;

    bool Load() override;
    void Draw() override {}
};

} // namespace Trevalder

#endif
