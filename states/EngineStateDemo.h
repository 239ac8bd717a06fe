// The state registered as "demo": the attract mode: a generated level whose stupids walk on their own.
//
// Stand-in until it is built: it draws nothing, ignores the pad, and its
// data load says it is not built yet and fails.
#ifndef TREVALDER_ENGINE_STATE_DEMO_H
#define TREVALDER_ENGINE_STATE_DEMO_H

#include "engine/EngineState.h"

#include <string>

namespace Trevalder
{

class EngineStateDemo : public EngineState
{
public:
    static std::string Name;

    bool Load() override;
    void Draw() override {}
};

} // namespace Trevalder

#endif
