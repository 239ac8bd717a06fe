/*
 * Maps each of the four pad directions to the shared walk handling, followed by a turn to that
 * key's own fixed world heading in degrees.
 */
#include "states/ControlStyleDirectionalKeys.h"

#include "world/Player.h"

namespace Trevalder
{

void ControlStyleDirectionalKeys::PlusUp(bool pressed)
{
    CommonKey(pressed);
    FacePlayer(0);
}

void ControlStyleDirectionalKeys::PlusDown(bool pressed)
{
    CommonKey(pressed);
    FacePlayer(180);
}

void ControlStyleDirectionalKeys::PlusLeft(bool pressed)
{
    CommonKey(pressed);
    FacePlayer(90);
}

void ControlStyleDirectionalKeys::PlusRight(bool pressed)
{
    CommonKey(pressed);
    FacePlayer(270);
}

} // namespace Trevalder
