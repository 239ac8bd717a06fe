// The "pick" state: registered and never entered.  While it is current,
// delayed messages stop (the engine is frozen).
#ifndef TREVALDER_ENGINE_STATE_PICK_H
#define TREVALDER_ENGINE_STATE_PICK_H

#include "engine/EngineState.h"

#include <string>

namespace Trevalder
{

class EngineStatePick : public EngineState
{
public:
    static std::string Name;

    void SetActive(bool active) override;
    void Draw() override {}
    void Update() override {}
};

} // namespace Trevalder

#endif
