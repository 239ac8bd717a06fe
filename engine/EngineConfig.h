// The engine's configuration values and frame clock, for the many parts of
// the game that read only those: the same values as the engine's
// GetConfigValue, GetConfigFloat, GetDeltaTime and GetElapsedTime, without
// the engine's whole header (a change to it rebuilds every file that
// includes it).  Reports go through foundation/ReportError.h.
#ifndef TREVALDER_ENGINE_CONFIG_H
#define TREVALDER_ENGINE_CONFIG_H

#include <string>

namespace Trevalder
{

// The configuration value of the key, empty when absent.
std::string ConfigValue(const std::string& key);
// The value read as a number (0 when absent or not a number).
float ConfigFloat(const std::string& key);
// The step of the frame being run, in seconds.
float FrameStep();
// The engine's clock, in seconds.
double FrameTime();

} // namespace Trevalder

#endif
