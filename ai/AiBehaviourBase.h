// The base of the behaviours that work with crates (collect, place, jump
// down, run to): a seek behaviour over the running state's live navigation
// graph that never probes ahead, and that stops seeking once done.
//
// The rival reads what they report: Failed and Succeeded, and the states
// they set on it.  For any other character (the player under the mouse
// control) the reports are skipped.
#ifndef TREVALDER_AI_BEHAVIOUR_BASE_H
#define TREVALDER_AI_BEHAVIOUR_BASE_H

#include "ai/SeekBehaviourBase.h"
#include "world/Target.h"

namespace Trevalder
{

class Ai;
class PieceMover;
class Takeable;

class AiBehaviourBase : public SeekBehaviourBase
{
public:
    // The forward acceleration with which a done behaviour stops its
    // character.
    static const float BRAKE;

    AiBehaviourBase() : m_done(false) {}

    // The seek while not done; nothing once done.
    void Update() override;
    // Never probes: the avoiding flag stays clear.
    void AvoidObstacles() override {}
    // The running state's live graph.
    SharedPtr<VisibilityGraph> GetVisibilityGraph() override;

    bool IsDone() const { return m_done; }

protected:
    // The character as the rival, or null.
    Ai* GetAi() const;
    // The character's crate carrier, or null.
    PieceMover* GetMover() const;
    // Forward acceleration BRAKE, no turning.
    void Brake();
    // Runs the search with the crate (the target) out of play, so that it
    // does not block the way to itself, towards the approach target, then
    // gives both back: the crate its state and the target slot the crate.
    int CreatePathTo(SharedPtr<GameObject> pApproach);
    // Where a collect or a jump down aims: a sphere of radius 1.0 centred
    // 1.0 above the crate's position, made on the first call and reused.
    static void PlaceApproach(SharedPtr<Target>* ppApproach, GameObject* pCrate);

    bool m_done;
};

} // namespace Trevalder

#endif
