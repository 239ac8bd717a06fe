// Drives the engine's frame clock from a test: the next frame step becomes
// dt.  The engine clamps a step to "max_delta_t" (0.04 s before any
// configuration is read), so tests step by at most that.
#ifndef TREVALDER_TEST_FRAME_STEP_H
#define TREVALDER_TEST_FRAME_STEP_H

#include "engine/Engine.h"

namespace Trevalder
{

// Sets the engine's clock back to 0 (a step of 0).  The engine keeps its
// time to float precision, so a clock that has run long makes steps that are
// slightly off; tests that compare numbers start from 0.
inline void ResetFrameClock()
{
    Engine::Instance()->SetElapsedTime(0);
}

inline void StepFrame(float dt)
{
    Engine* pEngine = Engine::Instance();
    pEngine->SetElapsedTime(pEngine->GetElapsedTime() + dt);
}

} // namespace Trevalder

#endif
