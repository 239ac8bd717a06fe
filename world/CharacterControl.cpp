#include "world/CharacterControl.h"

namespace Trevalder
{

float CharacterControl::s_stepHeight = 0;

} // namespace Trevalder
