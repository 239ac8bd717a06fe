// A chick following its target (the player): from afar it wanders in a slow
// circle, nearer it runs straight at the target, and close by it stands.
// It also keeps apart from the other chicks of its room, stepping straight
// away from any nearer than the least distance by half the frame step.  It
// thinks only once per update period, each chick at its own moment.
//
// The distances and speeds are class-wide, read from the configuration by
// Init ("chick_far", "chick_near", "chick_f_rvel", "chick_f_vel",
// "chick_n_vel", "chick_min_dist", "chick_update_wait"); until Init runs
// they are all 0.
#ifndef TREVALDER_CHICK_BEHAVIOUR_H
#define TREVALDER_CHICK_BEHAVIOUR_H

#include "world/Behaviour.h"

namespace Trevalder
{

class ChickBehaviour : public Behaviour
{
public:
    // Farther than this from the target, the chick wanders.
    static float s_far;
    // Farther than this (and within s_far), it runs to the target.
    static float s_near;
    // The wandering turn, degrees a second, and speed.
    static float s_farRotVel;
    static float s_farVel;
    // The speed of running to the target.
    static float s_nearVel;
    // Chicks nearer to each other than this step apart.
    static float s_minDist;
    // Seconds between two thoughts.
    static float s_waitBetweenUpdates;

    // Reads the seven values.
    static void Init();

    // The first thought comes after a random part of the update period, so
    // that chicks made together do not all think in the same frame.
    ChickBehaviour();

    void Update() override;
    // Steps the chick away from the other one when they are nearer than the
    // least distance (but not on the same spot, where there is no way out).
    void KeepMinDistance(GameObject* pOther);

    float GetTimer() const { return m_timer; }
    float GetUpdatePeriod() const { return m_updatePeriod; }

private:
    // Sets the chick's velocities and heading for its target.
    void Follow();

    float m_timer;
    float m_updatePeriod;
};

} // namespace Trevalder

#endif
