// Base of the game objects that are drawn: a shadow, its own height server
// of the geometry around it, and a collision volume.
//
// The object makes its blob shadow on construction and draws it at its
// bounding sphere's centre over its own height server; RefreshShadow makes
// the next shadow draw rebuild.
//
// Stand-in until the game objects are built: draws nothing, never fills its
// own height server from a level and has no collision volume.
#ifndef TREVALDER_VISIBLE_GAME_OBJECT_H
#define TREVALDER_VISIBLE_GAME_OBJECT_H

#include "world/GameObject.h"
#include "world/HeightServer.h"

namespace Trevalder
{

class Frustum;
class Shadow;

class VisibleGameObject : public GameObject
{
public:
    VisibleGameObject();
    ~VisibleGameObject() override;

    void Update() override { RefreshHeightServer(); }
    bool IsVisible() const override { return true; }

    // The shadow at the bounding sphere's centre with the shadow size over
    // the own height server; nothing without a bounding sphere.
    virtual void DrawShadow() const;
    virtual void CullDraw(Frustum*) {}
    virtual void RefreshHeightServer() {}
    // The own height server: the ground and walls around the object.
    virtual const HeightServer& GetHeightServer() const { return m_heightServer; }
    // Appends the triangles and box of heightServer to the own height
    // server.
    virtual bool AddToHeightServer(const HeightServer& heightServer);
    virtual const HeightServer* GetCollisionVol() const { return 0; }
    // Makes a new blob shadow for this object.
    virtual void CreateShadow();

    // The next shadow draw rebuilds the shadow's geometry.
    void RefreshShadow();
    float GetShadowSize() const { return m_shadowSize; }
    void SetShadowSize(float size) { m_shadowSize = size; }

protected:
    SharedPtr<Shadow> m_pShadow;
    HeightServer m_heightServer;

private:
    float m_shadowSize = 0.5f;
};

} // namespace Trevalder

#endif
