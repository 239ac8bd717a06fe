// The geometry kit's smallest sphere enclosing two spheres.
#ifndef TREVALDER_MGC_SPHERE_H
#define TREVALDER_MGC_SPHERE_H

#include "foundation/MgcDistance.h"

namespace Trevalder
{
namespace Mgc
{

// The smallest sphere holding both: one of them when it holds the other
// (the second one on a tie), otherwise the sphere whose diameter runs from
// the far side of a to the far side of b.  Centres closer than 1e-6 keep a's
// centre, so nothing is divided by a vanishing distance.
Sphere MergeSpheres(const Sphere& a, const Sphere& b);

} // namespace Mgc
} // namespace Trevalder

#endif
