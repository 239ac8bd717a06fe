// The built-in configuration defaults, written into the engine once at
// start-up before "./game.cfg" is merged over them.
#ifndef TREVALDER_CONFIG_HACK_H
#define TREVALDER_CONFIG_HACK_H

namespace Trevalder
{

void ConfigHack();
// How many defaults ConfigHack writes.
int NumConfigDefaults();

} // namespace Trevalder

#endif
