// Shadows cast by game objects on the ground below them.
//
// Stand-in until shadows are built: loading says so and fails.
#ifndef TREVALDER_SHADOW_H
#define TREVALDER_SHADOW_H

#include "foundation/ReportError.h"

namespace Trevalder
{

class Shadow
{
public:
    static bool Init()
    {
        ReportError("Shadows are not built yet.");
        return false;
    }
};

class BasicShadow : public Shadow
{
public:
    static bool Init() { return Shadow::Init(); }
};

class BlockShadow : public Shadow
{
public:
    static bool Init() { return Shadow::Init(); }
};

} // namespace Trevalder

#endif
