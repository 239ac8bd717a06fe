// A walking character (the player among them): an animated, falling,
// colliding visible game object.
//
// Stand-in until the characters are built: it stands still and draws nothing.
#ifndef TREVALDER_CHARACTER_GAME_OBJECT_H
#define TREVALDER_CHARACTER_GAME_OBJECT_H

#include "world/VisibleGameObject.h"

namespace Trevalder
{

class Platform;

class CharacterGameObject : public VisibleGameObject
{
public:
    void Draw() override {}
    const BoundingSphere* GetBoundingSphere() const override { return 0; }
    void CreateBoundingSphere(const Matrix&) override {}
    const char* GetTypeName() const override { return "character"; }

    void SetActivePlatform(Platform* pPlatform) { m_pActivePlatform = pPlatform; }
    Platform* GetActivePlatform() { return m_pActivePlatform; }

private:
    Platform* m_pActivePlatform = 0;
};

} // namespace Trevalder

#endif
