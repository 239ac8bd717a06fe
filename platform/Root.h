// The data root: the folder that holds the game executable, where the build
// puts "data.glue" and the default key map, and where the configuration,
// the saved progress and the key map are read and written.
#ifndef TREVALDER_ROOT_H
#define TREVALDER_ROOT_H

#include <string>

namespace Trevalder
{

// The executable's folder, without a trailing separator; empty when the
// system cannot say where the executable is.
std::string GetRoot();

} // namespace Trevalder

#endif
