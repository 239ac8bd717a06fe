// Keeps the GL driver's modules loaded until the process ends.  The GL
// library loads its driver when the first window or screen is made and
// unloads it while the program closes down, before the leak checker runs;
// the driver's own leaks would then be reported from a module that no longer
// exists, with no name to suppress them by.  Call PinGlDrivers once the first
// window (or the full-screen game mode) exists: every driver module loaded by
// then stays mapped, and nothing else changes.
#ifndef TREVALDER_GL_DRIVER_PIN_H
#define TREVALDER_GL_DRIVER_PIN_H

namespace Trevalder
{

// Marks every loaded driver module (a "/dri/" or gallium driver, and the
// LLVM library the software renderer compiles with) never to be unloaded.
// Loads nothing new; a module not loaded is left alone.
void PinGlDrivers();

} // namespace Trevalder

#endif
