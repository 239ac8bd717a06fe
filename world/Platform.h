// A moving scene solid that carries the characters standing on it: each
// frame a character on it takes the platform's change of orientation, its
// position first turned about the platform's rotation centre by the change
// of heading.  Platforms come only from level files, which no path of play
// reads.
//
// Stand-in until platforms are built: it has no solid, no sphere and no
// geometry, never moves (its change of orientation is all zero) and turns
// about the origin; touching it records it as the character's platform.
#ifndef TREVALDER_PLATFORM_H
#define TREVALDER_PLATFORM_H

#include "foundation/Orientation.h"
#include "world/VisibleGameObject.h"

namespace Trevalder
{

class Platform : public VisibleGameObject
{
public:
    Platform() { ++s_count; }
    ~Platform() override { --s_count; }
    // How many platforms exist: characters look for platforms among their
    // room's objects only when there are any.
    static int Count() { return s_count; }

    void Draw() override {}
    const BoundingSphere* GetBoundingSphere() const override { return 0; }
    void CreateBoundingSphere(const Matrix&) override {}
    const char* GetTypeName() const override { return "platform"; }
    // Records this platform as the one the character stands on.
    void HandlePlayerCollision(CharacterGameObject* pCharacter) override;

    // The change of orientation during the last update.
    void GetOrientationDelta(Orientation* pDelta) const { *pDelta = m_delta; }
    // The point the platform turns about.
    VertexBase GetRotationCentre() const { return m_rotationCentre; }

protected:
    Orientation m_delta;
    VertexBase m_rotationCentre;

private:
    static int s_count;
};

} // namespace Trevalder

#endif
