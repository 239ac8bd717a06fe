// Pushing an attempted step off one wall: the arithmetic of the character's
// slide along a wall it ran into, kept apart from the character so that it
// can be checked on its own.
//
// The wall's normal is used normalised in 3-D for the push and its x-z part
// normalised in 2-D for the approach factor; a normal with no horizontal part
// (a flat ceiling or floor met as a wall) or a degenerate one has a zero x-z
// direction, so it gives the least approach and pushes nothing sideways --
// never a division by zero.
#ifndef TREVALDER_WALL_SLIDE_H
#define TREVALDER_WALL_SLIDE_H

namespace Trevalder
{

class Plane;

// The move from (oldX, oldZ) to (newX, newZ) pressed against the wall.  When
// it leads away from the wall's front, returns false and writes nothing.
// Otherwise k = the approach factor (at least smallestDot), push = the move's
// length times k (at least smallestPush), and the outputs are the new
// position moved by the 3-D normal's x and z times push; returns true.
bool SlideAlongWall(const Plane& wall, float oldX, float oldZ, float newX, float newZ,
                    float smallestDot, float smallestPush, float* pOutX, float* pOutZ);

} // namespace Trevalder

#endif
