// The state registered as "selectlevel": the level-select screen, which no path of play reaches.
//
// Stand-in until it is built: it draws nothing, ignores the pad, and its
// data load says it is not built yet and fails.
#ifndef TREVALDER_ENGINE_STATE_SELECT_LEVEL_H
#define TREVALDER_ENGINE_STATE_SELECT_LEVEL_H

#include "engine/EngineState.h"

#include <string>

namespace Trevalder
{

class EngineStateSelectLevel : public EngineState
{
public:
    static std::string Name;

    bool Load() override;
    void Draw() override {}
};

} // namespace Trevalder

#endif
