/*
 * Moves a character one frame against ground, walls and the play-area edge, keeping no state
 * beyond class-wide tuning values. HandleWallCollision lets the character move through its
 * Recalculate, settles its height with UpdateCharacterYPos, then slides x and z off the walls its
 * sphere swept into. EnforceBoundary then clamps the result to the level. Until Init runs after
 * the configuration loads, the slide thresholds and step height stay 0.
 */
#include "world/CharacterControl.h"

#include "engine/EngineConfig.h"
#include "foundation/ProcessState.h"
#include "world/CharacterGameObject.h"
#include "world/Level.h"
#include "world/WallSlide.h"

#include <algorithm>
#include <vector>

namespace Trevalder
{

const std::string Cfg::SMALLEST_REVERSE_DIST = "smallest_reverse_dist";
const std::string Cfg::SMALLEST_DOT_PRODUCT = "smallest_dot_product";

const float CharacterControl::GROUND_REACH = 0.9f;
const float CharacterControl::HARMLESS_FALL = 2.0f;

float CharacterControl::s_smallestReverseDistance = 0;
float CharacterControl::s_smallestFallingReverseDistance = 0;
float CharacterControl::s_smallestDotProduct = 0;
float CharacterControl::s_stepHeight = 0;
float CharacterControl::s_nearlyFallingTimeLimit = 2.0f;
// The && chain stops at the first registration that returns false, leaving the later values
// unregistered.
const bool s_startValuesRegistered =
    RegisterStartValue(&CharacterControl::s_smallestReverseDistance) &&
    RegisterStartValue(&CharacterControl::s_smallestFallingReverseDistance) &&
    RegisterStartValue(&CharacterControl::s_smallestDotProduct) && RegisterStartValue(&CharacterControl::s_stepHeight) &&
    RegisterStartValue(&CharacterControl::s_nearlyFallingTimeLimit);

namespace
{
// A wall facing down more steeply than this is a ceiling.
const float CEILING_NORMAL_Y = -0.7f;
} // namespace

bool IsPlayerCode(int code)
{
    return code > 10000;
}

void CharacterControl::Init()
{
    // s_nearlyFallingTimeLimit is not read here and keeps its 2.0.
    s_smallestReverseDistance = ConfigFloat(Cfg::SMALLEST_REVERSE_DIST);
    s_smallestFallingReverseDistance = ConfigFloat("smallest_reverse_dist_falling");
    s_smallestDotProduct = ConfigFloat(Cfg::SMALLEST_DOT_PRODUCT);
    s_stepHeight = ConfigFloat("max_step_height");
}

void CharacterControl::UpdateCharacter(CharacterGameObject* pC, float stepHeight)
{
    HandleWallCollision(pC, stepHeight);
    EnforceBoundary(pC);
    ExtractCharacterFromWall(pC);
}

void CharacterControl::HandleWallCollision(CharacterGameObject* pC, float stepHeight)
{
    Orientation* pO = pC->GetOrientation();
    const float oldX = pO->x;
    const float oldY = pO->y;
    const float oldZ = pO->z;
    // Copied by value: GetBoundingSphere rewrites one sphere held by the character, so a pointer
    // would follow the move.
    const BoundingSphere before = *pC->GetBoundingSphere();

    pC->Recalculate();
    UpdateCharacterYPos(pC, stepHeight);

    const float newX = pO->x;
    const float newY = pO->y;
    const float newZ = pO->z;
    const BoundingSphere after = *pC->GetBoundingSphere();
    if (before == after)
    {
        return;
    }
    const HeightServer& server = pC->GetHeightServer();
    std::vector<WallPoly> walls;
    if (!server.Intersects(before, after, &walls))
    {
        return;
    }
    // Each plane once: a wall made of several triangles slides once.
    std::sort(walls.begin(), walls.end(), PlaneLessThan());
    walls.erase(std::unique(walls.begin(), walls.end()), walls.end());

    for (const WallPoly& wall : walls)
    {
        // A wall facing down more steeply than -0.7, met while the height did not drop (as in a
        // jump into a ceiling), undoes the whole move, y included, and skips any slide.
        if (wall.GetNormal().y < CEILING_NORMAL_Y && newY >= oldY)
        {
            pO->x = oldX;
            pO->y = oldY;
            pO->z = oldZ;
            return;
        }
    }
    if (walls.size() == 1)
    {
        Slide(pC, &walls[0], oldX, oldZ, newX, newZ, &pO->x, &pO->z);
        return;
    }
    float x = newX;
    float z = newZ;
    // With several walls, each slide starts from the previous result, and after each one the
    // sphere is swept again from its start. The first position clear of all walls is kept.
    for (WallPoly& wall : walls)
    {
        Slide(pC, &wall, oldX, oldZ, x, z, &x, &z);
        pO->x = x;
        pO->z = z;
        if (!server.Intersects(before, *pC->GetBoundingSphere()))
        {
            return;
        }
    }
    // No slide got clear of every wall: the character keeps its place.
    pO->x = oldX;
    pO->z = oldZ;
}

void CharacterControl::UpdateCharacterYPos(CharacterGameObject* pC, float stepHeight)
{
    Orientation* pO = pC->GetOrientation();
    const float h = pO->y;
    float ground = HeightServer::BadHeight;
    // Ground is the poly under x, z searched from 0.9 above the feet, so a floor slightly above
    // the feet still counts.
    const HeightPoly* pGround =
        pC->GetHeightServer().GetHeightPoly(pO->x, h + GROUND_REACH, HeightServer::BadHeight, pO->z);
    if (pGround)
    {
        ground = pGround->GetY(pO->x, pO->z);
    }

    if (pC->IsFalling())
    {
        // Landing example: a fall from 6.0 onto ground 3.0 is a drop of 3.0, above 2.0, so it
        // hurts. The fall start then moves to 3.0, so a later bounce is measured from the landing.
        if (h <= ground)
        {
            pO->y = ground;
            pC->Bounce();
            if (!pC->IsFalling())
            {
                pC->RecalcForwardVector();
            }
            float drop = pC->GetHeightFallenFrom() - ground;
            if (drop > HARMLESS_FALL)
            {
                pC->FellFromHeight(drop);
                pC->SetHeightFallenFrom(ground);
            }
        }
        else if (h <= pC->GetGroundHeight())
        {
            // The ground under the falling character dropped away.
            pC->SetGroundHeight(ground);
        }
        return;
    }
    // Example with step 0.5 and ground 3.0: h 3.7 starts a fall from 3.7, h 3.3 steps down to 3.0,
    // and h 2.8 steps up to 3.0 and ends any fall. h 2.4 is more than a step below and is left
    // alone, as is h exactly 3.0.
    if (h > ground + stepHeight)
    {
        pC->SetFalling(true);
        pC->SetGroundHeight(ground);
        pC->SetHeightFallenFrom(h);
    }
    else if (h > ground)
    {
        pO->y = ground;
    }
    else if (h > ground - stepHeight && h < ground)
    {
        pO->y = ground;
        pC->SetFalling(false);
    }
}

void CharacterControl::Slide(CharacterGameObject* pC, WallPoly* pWall, float oldX, float oldZ, float newX,
                             float newZ, float* pOutX, float* pOutZ)
{
    float smallestPush = s_smallestReverseDistance;
    if (pC->IsFalling())
    {
        smallestPush = std::max(smallestPush, s_smallestFallingReverseDistance);
    }
    SlideAlongWall(*pWall, oldX, oldZ, newX, newZ, s_smallestDotProduct, smallestPush, pOutX, pOutZ);
}

void CharacterControl::EnforceBoundary(CharacterGameObject* pC)
{
    Level* pLevel = pC->GetLevel();
    if (!pLevel)
    {
        return;
    }
    // With size 100, x 104 becomes 100 and z -120 becomes -100.
    const float s = static_cast<float>(pLevel->GetPlayAreaSize());
    Orientation* pO = pC->GetOrientation();
    pO->x = std::min(std::max(pO->x, -s), s);
    pO->z = std::min(std::max(pO->z, -s), s);
}

bool CharacterControl::IsIntersectingCeiling(CharacterGameObject* pC, const BoundingSphere& from,
                                             const BoundingSphere& to)
{
    return pC->GetHeightServer().IntersectsCeiling(from, to);
}

} // namespace Trevalder
