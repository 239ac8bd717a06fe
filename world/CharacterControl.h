// Moving characters for one frame against walls, floors and the play-area
// boundary.  Stateless: the fall lives in the character's body, the height
// it fell from in the character, and the tuning values are class-wide,
// read once per data load by Init (0 until then).
//
// One frame (UpdateCharacter): the character moves by its velocities and
// its fall, is put on the ground under it (stepping up or down by at most
// the step height, starting, following and ending falls), is pushed off the
// walls its bounding sphere swept into, and is held inside the play area of
// its level.  Ground is looked for up to 0.9 above the feet; a fall from
// more than 2.0 above the ground it lands on hurts.
#ifndef TREVALDER_CHARACTER_CONTROL_H
#define TREVALDER_CHARACTER_CONTROL_H

#include <string>

namespace Trevalder
{

class BoundingSphere;
class CharacterGameObject;
class WallPoly;

// Configuration keys of the movement.
class Cfg
{
public:
    static const std::string SMALLEST_REVERSE_DIST;
    static const std::string SMALLEST_DOT_PRODUCT;
};

class CharacterControl
{
public:
    // The ground search reaches this far above the feet.
    static const float GROUND_REACH;
    // A landing this far or less below the start of the fall does not hurt.
    static const float HARMLESS_FALL;

    // Reads "smallest_reverse_dist", "smallest_reverse_dist_falling",
    // "smallest_dot_product" and "max_step_height".
    static void Init();

    // HandleWallCollision, then EnforceBoundary, then ExtractCharacterFromWall.
    static void UpdateCharacter(CharacterGameObject* pC, float stepHeight);
    // Lets the character move (its Recalculate), puts it on the ground and
    // pushes it off the walls its sphere swept into: one wall is slid along;
    // several are tried in turn, each slide starting where the last ended,
    // until one leaves the sphere clear (else x and z go back).  A ceiling
    // met while not descending puts the whole position back.
    static void HandleWallCollision(CharacterGameObject* pC, float stepHeight);
    // The height for the current x, z: starts, follows and ends falls.
    static void UpdateCharacterYPos(CharacterGameObject* pC, float stepHeight);
    // The move from old to new pushed off the wall into *pOutX, *pOutZ;
    // nothing is written when the move leads away from the wall.
    static void Slide(CharacterGameObject* pC, WallPoly* pWall, float oldX, float oldZ, float newX, float newZ,
                      float* pOutX, float* pOutZ);
    // Holds x and z within the level's play area; a character without a
    // level is not held.
    static void EnforceBoundary(CharacterGameObject* pC);
    // Whether the sphere moving from `from` to `to` meets a ceiling (any
    // wall) of the character's height server.
    static bool IsIntersectingCeiling(CharacterGameObject* pC, const BoundingSphere& from,
                                      const BoundingSphere& to);
    static void ExtractCharacterFromWall(CharacterGameObject*) {}

    static float s_smallestReverseDistance;
    static float s_smallestFallingReverseDistance;
    static float s_smallestDotProduct;
    // The step height every caller passes to UpdateCharacter.
    static float s_stepHeight;
    // How long a character may nearly fall; fixed.
    static float s_nearlyFallingTimeLimit;
};

// The characters' private message codes lie above 10000.
bool IsPlayerCode(int code);

} // namespace Trevalder

#endif
