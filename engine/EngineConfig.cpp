/*
 * Forwards each configuration and frame-clock query to the engine instance, so callers need only
 * this small header.
 */
#include "engine/EngineConfig.h"

#include "engine/Engine.h"

namespace Trevalder
{

std::string ConfigValue(const std::string& key)
{
    return Engine::Instance()->GetConfigValue(key);
}

float ConfigFloat(const std::string& key)
{
    return Engine::Instance()->GetConfigFloat(key);
}

float FrameStep()
{
    return Engine::Instance()->GetDeltaTime();
}

double FrameTime()
{
    return Engine::Instance()->GetElapsedTime();
}

} // namespace Trevalder
