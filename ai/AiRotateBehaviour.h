// Turn to the rival's chosen Y rotation and drop the carried crate: the
// character stands and turns at 90 degrees a second while it is 10 degrees
// or more from the chosen rotation; nearer, it stops turning and drops the
// crate, announcing the drop through the piece notifier.  A drop that does
// not happen fails the rival's task; once dropped, success is reported in
// every frame the character stands on the ground.
//
// Only the rival chooses a rotation: any other character drops the crate
// at the rotation it faces.
#ifndef TREVALDER_AI_ROTATE_BEHAVIOUR_H
#define TREVALDER_AI_ROTATE_BEHAVIOUR_H

#include "world/Behaviour.h"

namespace Trevalder
{

class AiRotateBehaviour : public Behaviour
{
public:
    static const float TURN_RATE;
    // Nearer than this to the chosen rotation, the crate is dropped.
    static const float TOLERANCE;

    AiRotateBehaviour() : m_done(false) {}

    void Update() override;
    void OnActivated() override { m_done = false; }

    bool IsDone() const { return m_done; }

private:
    bool m_done;
};

} // namespace Trevalder

#endif
