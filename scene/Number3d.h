// Numbers drawn with the ten shared 3D digit solids.
//
// Stand-in until 3D numbers are built: loading says so and fails.
#ifndef TREVALDER_NUMBER_3D_H
#define TREVALDER_NUMBER_3D_H

#include "foundation/ReportError.h"

namespace Trevalder
{

class Number3d
{
public:
    static bool Init()
    {
        ReportError("3D numbers are not built yet.");
        return false;
    }
};

} // namespace Trevalder

#endif
