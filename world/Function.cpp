#include "world/Function.h"

#include "engine/Engine.h"

namespace Trevalder
{

float Function::FrameStep()
{
    return Engine::Instance()->GetDeltaTime();
}

} // namespace Trevalder
