// Base of the game objects that are drawn: a shadow, its own height server
// of the geometry around it, and a collision volume.
//
// Stand-in until the game objects are built: draws nothing, casts no shadow
// and has no collision volume.
#ifndef TREVALDER_VISIBLE_GAME_OBJECT_H
#define TREVALDER_VISIBLE_GAME_OBJECT_H

#include "world/GameObject.h"

namespace Trevalder
{

class Frustum;
class HeightServer;

class VisibleGameObject : public GameObject
{
public:
    void Update() override { RefreshHeightServer(); }
    bool IsVisible() const override { return true; }

    virtual void DrawShadow() const {}
    virtual void CullDraw(Frustum*) {}
    virtual void RefreshHeightServer() {}
    virtual const HeightServer* GetCollisionVol() const { return 0; }

    float GetShadowSize() const { return m_shadowSize; }
    void SetShadowSize(float size) { m_shadowSize = size; }

private:
    float m_shadowSize = 0.5f;
};

} // namespace Trevalder

#endif
