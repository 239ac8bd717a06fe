// Get down from a height to reach the target crate.  When a path to the
// crate exists the character's state becomes "ai collect" at once, so that
// the rival collects instead.  Otherwise the character turns once to the
// first heading, of eighteen tried from the bearing of the crate outwards
// (0, +30, -30, +45, -45, ... +165, -165, 180), along which nothing stands
// within "ai_los_ray_len" (read once), and walks that way at 1.0 with the
// obstacle probe on until it is down: 2.0 below where it started, but not
// below 0, when its state becomes "ai collect".  With every heading
// blocked it writes "AI is stuck!" to standard output and walks on as it
// faces.
#ifndef TREVALDER_AI_JUMP_DOWN_BEHAVIOUR_H
#define TREVALDER_AI_JUMP_DOWN_BEHAVIOUR_H

#include "ai/AiBehaviourBase.h"

namespace Trevalder
{

class AiJumpDownBehaviour : public AiBehaviourBase
{
public:
    static const float SPEED;
    // How far below its start the character counts as down.
    static const float DROP;
    static const int NUM_OFFSETS = 18;
    // The headings tried, relative to the bearing of the crate, in order.
    static const float OFFSETS[NUM_OFFSETS];

    AiJumpDownBehaviour() : m_targetHeight(0), m_directionChosen(false) {}

    void Update() override;
    void OnActivated() override;
    void ReachedTarget() override {}
    void ContinueActivating() override;
    // The obstacle probe of the avoiding base, on again.
    void AvoidObstacles() override { AvoidBehaviourBase::AvoidObstacles(); }

    // Turns to the first free heading; see above.
    void SetDirection();
    // Whether a small sphere swept along the heading, either way, from 1.0
    // above the feet out to the ray length meets a wall.
    bool IsObstructed(float heading);
    // "AI is stuck!".
    void NoPath();

    float GetTargetHeight() const { return m_targetHeight; }
    bool IsDirectionChosen() const { return m_directionChosen; }

private:
    float m_targetHeight;
    SharedPtr<Target> m_pApproach;
    bool m_directionChosen;
};

} // namespace Trevalder

#endif
