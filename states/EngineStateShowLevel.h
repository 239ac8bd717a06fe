// The state registered as "showlevel": the level number in 3D letters before a level starts.
//
// Stand-in until it is built: it draws nothing, ignores the pad, and its
// data load says it is not built yet and fails.
#ifndef TREVALDER_ENGINE_STATE_SHOW_LEVEL_H
#define TREVALDER_ENGINE_STATE_SHOW_LEVEL_H

#include "engine/EngineState.h"

#include <string>

namespace Trevalder
{

class EngineStateShowLevel : public EngineState
{
public:
    static std::string Name;

    bool Load() override;
    void Draw() override {}
};

} // namespace Trevalder

#endif
