/*
 * Works out the pushed-off position for one step that ran into one wall.
 */
#include "world/WallSlide.h"

#include "foundation/MgcVector.h"
#include "world/Plane.h"

#include <algorithm>

namespace Trevalder
{

bool SlideAlongWall(const Plane& wall, float oldX, float oldZ, float newX, float newZ,
                    float smallestDot, float smallestPush, float* pOutX, float* pOutZ)
{
    Mgc::Vector3 n(wall.GetA(), wall.GetB(), wall.GetC());
    n.Normalize();
    Mgc::Vector2 facing(n.x, n.z);
    facing.Normalize();
    Mgc::Vector2 move(newX - oldX, newZ - oldZ);
    float dist = move.Normalize();

    // k is how squarely the move heads into the wall: 1 for head-on, 0 for along it, and negative
    // when moving away.
    float k = -facing.Dot(move);
    if (k < 0.0f)
    {
        return false;
    }
    k = std::max(k, smallestDot);
    // For example, a head-on step of 0.5 with smallestPush 0.1 gives a push of 0.5.
    float push = std::max(dist * k, smallestPush);
    *pOutX = newX + n.x * push;
    *pOutZ = newZ + n.z * push;
    return true;
}

} // namespace Trevalder
