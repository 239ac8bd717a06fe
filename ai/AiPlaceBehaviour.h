// Carry the crate to the place the rival chose: a path to a small sphere
// (radius 0.1) at the rival's piece position, then, once the character's
// centre 1.0 above its feet comes within 0.2 of that point, the character's
// state becomes "ai rotate".  No path fails the rival's task.
//
// Only the rival chooses a place: for any other character there is no
// place to go to, and the behaviour does nothing.
#ifndef TREVALDER_AI_PLACE_BEHAVIOUR_H
#define TREVALDER_AI_PLACE_BEHAVIOUR_H

#include "ai/AiBehaviourBase.h"

namespace Trevalder
{

class AiPlaceBehaviour : public AiBehaviourBase
{
public:
    static const float SPEED;

    void Update() override;
    // A new place target each time.
    void OnActivated() override;
    void ReachedTarget() override {}
    void ContinueActivating() override;
};

} // namespace Trevalder

#endif
