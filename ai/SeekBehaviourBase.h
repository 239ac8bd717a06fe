// A behaviour that walks its character to its target along a path found by
// A* over a navigation graph, keeping the obstacle probe of its base.
//
// Each frame the character heads for the front point of the path (the
// target's bounding-sphere centre once the path is empty) at the seek
// speed; a point closer than 1.0 over the ground is passed, whatever the
// height, and reaching the target calls ReachedTarget.  While the probe
// sees an obstacle the character goes at half speed and keeps turning away.
// A behaviour may start in two phases: OnActivated sets the activating flag
// and the next Update runs ContinueActivating (which searches) instead of
// steering.
//
// Without a target (a room without homes, a retarget to a missing object)
// there is nothing to search for or steer to: CreatePath answers 1 and
// Update does nothing.  A search that found no path is not repeated until
// the graph, the start or the goal changes, since it could not answer
// otherwise.
#ifndef TREVALDER_SEEK_BEHAVIOUR_BASE_H
#define TREVALDER_SEEK_BEHAVIOUR_BASE_H

#include "ai/AStarPathFinder.h"
#include "ai/VisibilityGraph.h"
#include "foundation/VertexBase.h"
#include "scene/SolidComponent.h"
#include "world/AvoidBehaviourBase.h"

#include <deque>

namespace Trevalder
{

class SeekBehaviourBase : public AvoidBehaviourBase
{
public:
    // Closer than this over the ground, a path point or the target counts
    // as reached.
    static const float REACHED_DISTANCE;

    SeekBehaviourBase();

    void Update() override;
    void Draw() override {}
    void OnActivated() override = 0;

    // The scene of the character's level.
    virtual SharedPtr<SolidComponent> GetScene();
    // The graph of the character's room for its bounding-sphere radius;
    // null without a level or a room.
    virtual SharedPtr<VisibilityGraph> GetVisibilityGraph();
    // A new finder on that graph, for walkers of the character's width;
    // null without a graph.
    virtual SharedPtr<AStarPathFinder> GetPathFinder();
    virtual void ReachedTarget() = 0;
    // Turns the character to face p and sets its speed (half speed, and no
    // turn, while avoiding); the squared distance to p over the ground.
    virtual float HeadTowards(const VertexBase& p);
    // Clears the activating flag.
    virtual void ContinueActivating();

    // Searches from 1.0 above the character's feet to the target's centre:
    // 0 with the path replaced by the one found, 1 (the old path kept) when
    // there is no target, no graph or no path.
    int CreatePath();
    void AddPathPoint(const VertexBase& p) { m_path.push_back(p); }
    // GL lines from the character through the path to the target's centre.
    void DrawPath();
    static void DrawPathSeg(const VertexBase& a, const VertexBase& b);

    const std::deque<VertexBase>& GetPath() const { return m_path; }
    void SetSpeed(float speed) { m_speed = speed; }
    float GetSpeed() const { return m_speed; }
    bool IsActivating() const { return m_activating; }

protected:
    // The centre of the target's bounding sphere; false when there is no
    // target or it has no sphere.
    bool GetTargetCentre(VertexBase* pCentre) const;

    std::deque<VertexBase> m_path;
    float m_speed;
    bool m_activating;

private:
    // The last search that found no path.
    struct FailedSearch
    {
        SharedPtr<VisibilityGraph> pGraph;
        int changeCount = 0;
        VertexBase start;
        VertexBase goal;
    };
    FailedSearch m_failed;
};

} // namespace Trevalder

#endif
