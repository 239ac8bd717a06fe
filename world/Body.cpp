#include "world/Body.h"

namespace Trevalder
{

float Body::s_g = 0;

} // namespace Trevalder
