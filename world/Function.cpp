/*
 * Gives every function the engine's frame step through one protected static helper.
 */
#include "world/Function.h"

#include "engine/EngineConfig.h"

namespace Trevalder
{

float Function::FrameStep()
{
    return Trevalder::FrameStep();
}

} // namespace Trevalder
