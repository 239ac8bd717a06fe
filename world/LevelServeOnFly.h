// The level server: builds the level of a number on demand through the
// level factory and its workers.
//
// Stand-in until levels are built: loading the workers file says so and
// fails.
#ifndef TREVALDER_LEVEL_SERVE_ON_FLY_H
#define TREVALDER_LEVEL_SERVE_ON_FLY_H

#include "foundation/ReportError.h"

#include <string>

namespace Trevalder
{

class LevelServeOnFly
{
public:
    bool Load(const std::string&)
    {
        ReportError("The level generator is not built yet.");
        return false;
    }
    void Clear() {}
};

} // namespace Trevalder

#endif
