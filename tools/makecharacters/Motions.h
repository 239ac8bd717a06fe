// The motions of the three kinds of figure: two-legged people, four-legged
// animals and birds.  Each gives a pose for every frame of the 20 standard
// animations; "stand", "run", "walk", "jump", the pains and the deaths are
// the ones the game plays, the gestures are there so every range is filled.
//
// Joint names the motions pose:
//   biped:     hips (root), torso, head, armL, armR, forearmL, forearmR,
//              thighL, thighR, shinL, shinR
//   quadruped: body (root), head, tail, tail2, legFL, legFR, legBL, legBR
//   bird:      body (root), head, wingL, wingR, tail, legL, legR
// "L" is the figure's left (+x).  Limbs hang down at rest; a negative x
// angle swings a hanging limb forward.
#ifndef TREVALDER_TOOLS_MOTIONS_H
#define TREVALDER_TOOLS_MOTIONS_H

#include "Rig.h"

namespace Trevalder
{

struct BipedBuild
{
    float hipHeight;  // height of the hip joint at rest
    float thigh;      // thigh length
    float shin;       // shin length, foot not included
    float lieHeight;  // height of the hip joint when lying down
    float energy;     // 1 for the player; larger swings for livelier figures
};

struct QuadrupedBuild
{
    float bodyHeight; // height of the body joint (its centre) at rest
    float leg;        // leg length from its joint to the ground
    float halfWidth;  // half the body's width, for lying on its side
};

struct BirdBuild
{
    float bodyHeight;
    float halfWidth;
};

Animator BipedMotion(BipedBuild build);
Animator QuadrupedMotion(QuadrupedBuild build);
Animator BirdMotion(BirdBuild build);

} // namespace Trevalder

#endif
