// The state registered as "level_comp": the replay of the crate drops of a completed level.
//
// Stand-in until it is built: it draws nothing, ignores the pad, and its
// data load says it is not built yet and fails.
#ifndef TREVALDER_ENGINE_STATE_LEVEL_COMPLETED_H
#define TREVALDER_ENGINE_STATE_LEVEL_COMPLETED_H

#include "engine/EngineState.h"

#include <string>

namespace Trevalder
{

class EngineStateLevelCompleted : public EngineState
{
public:
    static std::string Name;

    bool Load() override;
    void Draw() override {}
};

} // namespace Trevalder

#endif
