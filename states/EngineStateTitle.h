// The state registered as "title": the title screen, between games.
//
// Stand-in until it is built: it draws nothing, ignores the pad, and its
// data load says it is not built yet and fails.
#ifndef TREVALDER_ENGINE_STATE_TITLE_H
#define TREVALDER_ENGINE_STATE_TITLE_H

#include "engine/EngineState.h"

#include <string>

namespace Trevalder
{

class EngineStateTitle : public EngineState
{
public:
    static std::string Name;

    bool Load() override;
    void Draw() override {}
};

} // namespace Trevalder

#endif
