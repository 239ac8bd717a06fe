/*
 * Implements the seek behaviour's steering, path search and path drawing. Update steers toward the
 * front of m_path, or toward the target's centre once m_path is empty, and CreatePath fills m_path
 * from a fresh A* finder built on the room's graph for the character's radius. m_failed remembers
 * the last unsuccessful search so that the same search is not run again. While m_activating is
 * set, Update only hands over to ContinueActivating.
 */
#include "ai/SeekBehaviourBase.h"

#include "foundation/Angle.h"
#include "scene/BoundingSphere.h"
#include "world/CharacterGameObject.h"
#include "world/Level.h"
#include "world/Room.h"

#include <GL/gl.h>

#include <cmath>

namespace Trevalder
{

const float SeekBehaviourBase::REACHED_DISTANCE = 1.0f;

namespace
{
// Searches start this far above the character's feet, where the graph's
// markers stand.
const float START_HEIGHT = 1.0f;
} // namespace

SeekBehaviourBase::SeekBehaviourBase() : m_speed(0), m_activating(false) {}

bool SeekBehaviourBase::GetTargetCentre(VertexBase* pCentre) const
{
    // Both a missing target and a target without a bounding sphere end here, so callers never read
    // pCentre unset.
    const BoundingSphere* pSphere = m_pTarget ? m_pTarget->GetBoundingSphere() : 0;
    if (!pSphere)
    {
        return false;
    }
    *pCentre = pSphere->GetCentre();
    return true;
}

void SeekBehaviourBase::Update()
{
    if (m_activating)
    {
        ContinueActivating();
        return;
    }
    VertexBase point;
    if (!m_pCharacter || !GetTargetCentre(&point))
    {
        return;
    }
    // A pending path point takes precedence over the target, so the target itself is only steered
    // to after the last point is passed.
    if (!m_path.empty())
    {
        point = m_path.front();
    }
    const float squareDistance = HeadTowards(point);
    // Squared values are compared, so no square root is needed. For example, dx 0.6 and dz 0.6
    // give 0.72, which is under 1.0, so the point counts as reached.
    if (squareDistance < REACHED_DISTANCE * REACHED_DISTANCE)
    {
        if (m_path.empty())
        {
            ReachedTarget();
        }
        else
        {
            // Only one point is dropped per frame; the next frame heads for the new front point.
            m_path.pop_front();
        }
    }
    // This runs on every steering frame, including the frame on which a point or the target was
    // reached.
    AvoidObstacles();
}

SharedPtr<SolidComponent> SeekBehaviourBase::GetScene()
{
    Level* pLevel = m_pCharacter ? m_pCharacter->GetLevel() : 0;
    return pLevel ? pLevel->GetScene() : SharedPtr<SolidComponent>();
}

SharedPtr<VisibilityGraph> SeekBehaviourBase::GetVisibilityGraph()
{
    Level* pLevel = m_pCharacter ? m_pCharacter->GetLevel() : 0;
    if (!pLevel || !pLevel->GetRoom())
    {
        return SharedPtr<VisibilityGraph>();
    }
    // The room keeps the graphs the path finding built for it: plain graphs.
    return dynamic_cast<VisibilityGraph*>(
        pLevel->GetRoom()->GetVisibilityGraph(m_pCharacter->GetBoundingSphere()->GetRadius()).GetPtr());
}

SharedPtr<AStarPathFinder> SeekBehaviourBase::GetPathFinder()
{
    SharedPtr<VisibilityGraph> pGraph = GetVisibilityGraph();
    if (!pGraph)
    {
        return SharedPtr<AStarPathFinder>();
    }
    // A new finder is made on each call, so nothing from an earlier search carries over into this
    // one.
    SharedPtr<AStarPathFinder> pFinder(new AStarPathFinder(pGraph));
    pFinder->SetLineOfSightWidth(m_pCharacter->GetBoundingSphere()->GetRadius());
    return pFinder;
}

float SeekBehaviourBase::HeadTowards(const VertexBase& p)
{
    Orientation* pO = m_pCharacter->GetOrientation();
    const float dx = pO->x - p.x;
    const float dz = pO->z - p.z;
    if (m_avoiding)
    {
        // The avoidance turn goes on.
        m_pCharacter->SetForwardVel(m_speed / 2);
    }
    else
    {
        // dx and dz point from p to the character, so adding 180 turns the heading toward p. For
        // example, p directly along +x gives dx = -d and dz = 0, so atan2 gives -90 and the
        // heading is 90. The result always lies between 0 and 360.
        const float heading = static_cast<float>(std::atan2(dx, dz) * 180.0 / PI) + 180.0f;
        m_pCharacter->SetForwardVel(m_speed);
        m_pCharacter->SetYRotateVel(0);
        pO->SetYRot(heading);
        // The orientation was changed in place: the forward vector follows.
        m_pCharacter->RecalcForwardVector();
    }
    // y is left out, so height never keeps a point from counting as reached.
    return dx * dx + dz * dz;
}

void SeekBehaviourBase::ContinueActivating()
{
    // An override that does not clear the flag keeps Update from steering at all.
    m_activating = false;
}

int SeekBehaviourBase::CreatePath()
{
    VertexBase goal;
    if (!m_pCharacter || !GetTargetCentre(&goal))
    {
        return 1;
    }
    SharedPtr<VisibilityGraph> pGraph = GetVisibilityGraph();
    if (!pGraph)
    {
        return 1;
    }
    VertexBase start = m_pCharacter->GetPosition();
    start.y += START_HEIGHT;
    // The same graph object, change count, start and goal can only give the same failure again.
    // For example, a rival standing still beside an unchanged graph gets 1 without a search.
    if (m_failed.pGraph == pGraph && m_failed.changeCount == pGraph->GetChangeCount() &&
        m_failed.start == start && m_failed.goal == goal)
    {
        return 1;
    }
    SharedPtr<AStarPathFinder> pFinder = GetPathFinder();
    if (!pFinder)
    {
        return 1;
    }
    // Any nonzero result of the finder is remembered and passed on unchanged.
    const int result = pFinder->FindPath(start, goal);
    if (result != 0)
    {
        m_failed.pGraph = pGraph;
        m_failed.changeCount = pGraph->GetChangeCount();
        m_failed.start = start;
        m_failed.goal = goal;
        return result;
    }
    // The remembered failure is forgotten once a search succeeds.
    m_failed.pGraph = SharedPtr<VisibilityGraph>();
    m_path.assign(pFinder->Begin(), pFinder->End());
    return 0;
}

void SeekBehaviourBase::DrawPath()
{
    VertexBase end;
    if (!m_pCharacter || !GetTargetCentre(&end))
    {
        return;
    }
    // The drawing starts at the feet rather than at the raised search start.
    VertexBase from = m_pCharacter->GetPosition();
    for (const VertexBase& p : m_path)
    {
        DrawPathSeg(from, p);
        from = p;
    }
    // The last segment always reaches the target's centre, even when the path is empty.
    DrawPathSeg(from, end);
}

void SeekBehaviourBase::DrawPathSeg(const VertexBase& a, const VertexBase& b)
{
    glBegin(GL_LINES);
    glVertex3f(a.x, a.y, a.z);
    glVertex3f(b.x, b.y, b.z);
    glEnd();
}

} // namespace Trevalder
