// A moving scene solid that carries the characters standing on it: each
// frame a character on it takes the platform's change of orientation, its
// position first turned about the platform's rotation centre by the change
// of heading.  Platforms come only from level files, which no path of play
// reads.
//
// The platform moves in every state but 0 and 7 (stationary).  State 6
// (moving) starts its motion over; state 0 puts it back at its start pose
// and, when its record asked for motion, sets it moving at once.  Its own
// height server holds its walkable surface where it stands now, and its
// change of orientation is that of this frame only: a platform that did not
// move this frame carries no one.  Without a moving solid (a platform that
// read no record) it keeps its pose and its state.
//
// Record: the moving-solid file ("move"), then the initial state: 0 keeps
// the platform still, anything else sets it moving when it is put into
// state 0.
#ifndef TREVALDER_PLATFORM_H
#define TREVALDER_PLATFORM_H

#include "foundation/Orientation.h"
#include "scene/MovingSolid.h"
#include "world/VisibleGameObject.h"

namespace Trevalder
{

class Function;

class Platform : public VisibleGameObject
{
public:
    Platform();
    ~Platform() override;
    // How many platforms exist: characters look for platforms among their
    // room's objects only when there are any.
    static int Count() { return s_count; }

    bool Load(File* pFile) override;
    void SetState(State s) override;
    // Rebuilds the sphere (the solid moves every frame) and draws the solid.
    void Draw() override;
    // The moving solid's sphere; null without one.
    const BoundingSphere* GetBoundingSphere() const override;
    void CreateBoundingSphere(const Matrix& m) override;
    const char* GetTypeName() const override { return "platform"; }
    // Moves the solid one frame unless the state is 0 or 7, and takes the
    // surface along.
    void Update() override;
    // Records this platform as the one the character stands on.
    void HandlePlayerCollision(CharacterGameObject* pCharacter) override;
    void SetOrientation(const Orientation& o) override;
    // The moving solid's orientation; null without one.
    Orientation* GetOrientation() override;
    // Platforms are always drawn.
    void CullDraw(Frustum*) override { Draw(); }
    // Fills the own height server with the solid's surface at its current
    // pose.
    void RefreshHeightServer() override;

    // The change of orientation this frame (all zero when it did not move).
    void GetOrientationDelta(Orientation* pDelta) const { *pDelta = m_delta; }
    // The point the platform turns about: the inner solid's position.
    VertexBase GetRotationCentre() const;

protected:
    // The motion function, null without a moving solid or a function.
    Function* GetFunction() const;
    // Sets the function's clock to 0 and, for state 0, puts the solid back
    // at the start of its motion.
    void RestartMotion(State s);

    SharedPtr<MovingSolid> m_pMovingSolid;
    bool m_staysStill;

private:
    // The sphere and the surface at the solid's pose.
    void FollowPose();

    Orientation m_delta;
    static int s_count;
};

} // namespace Trevalder

#endif
