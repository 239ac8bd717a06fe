// A behaviour that turns away from obstacles seen ahead.  Each update it
// probes with a small sphere (radius 0.1) along the heading, from 1.0 above
// the character's position out to the look-ahead distance (4.0), both ways
// against its combined height server, so walls facing either way are seen.
// An obstacle first seen calls ReactToObstacle, which here turns the
// character at 45 degrees a second while it keeps its speed; the turn stops
// on the first clear probe.
#ifndef TREVALDER_AVOID_BEHAVIOUR_BASE_H
#define TREVALDER_AVOID_BEHAVIOUR_BASE_H

#include "world/Behaviour.h"

namespace Trevalder
{

class AvoidBehaviourBase : public Behaviour
{
public:
    static const float PROBE_HEIGHT;
    static const float PROBE_RADIUS;

    AvoidBehaviourBase() : m_lookAhead(4.0f), m_turnRate(45.0f), m_avoiding(false) {}

    void Update() override { AvoidObstacles(); }
    virtual void AvoidObstacles();
    virtual void ReactToObstacle();

    bool IsAvoiding() const { return m_avoiding; }
    float GetLookAhead() const { return m_lookAhead; }

protected:
    float m_lookAhead;
    float m_turnRate;
    bool m_avoiding;
};

} // namespace Trevalder

#endif
