// Base of the game objects that are drawn: a shadow, its own height server
// of the level geometry around it, and a collision volume of its own
// triangles that others collide with.
//
// The own height server is refilled from the level only when the bounding
// sphere's centre has moved (compared exactly; the radius does not count),
// so a resting object keeps its geometry from frame to frame; RefreshShadow
// forces the next refill.  The object makes its blob shadow on construction
// and draws it at its bounding sphere's centre over its own height server.
#ifndef TREVALDER_VISIBLE_GAME_OBJECT_H
#define TREVALDER_VISIBLE_GAME_OBJECT_H

#include "world/GameObject.h"
#include "world/HeightServer.h"

namespace Trevalder
{

class Frustum;
class Missile;
class Shadow;

class VisibleGameObject : public GameObject
{
public:
    VisibleGameObject();
    ~VisibleGameObject() override;

    // Refreshes the own height server.
    void Update() override;
    bool IsVisible() const override { return true; }

    // The shadow at the bounding sphere's centre with the shadow size over
    // the own height server; nothing without a bounding sphere.
    virtual void DrawShadow() const;
    // Draws the object when the frustum holds its bounding sphere (or when
    // it has none, since then there is nothing to cull by).
    virtual void CullDraw(Frustum* pFrustum);
    // Refills the own height server (see RefreshHeightServer(HeightServer*)).
    virtual void RefreshHeightServer();
    // The own height server: the ground and walls around the object.
    virtual const HeightServer& GetHeightServer() const { return m_heightServer; }
    // Whether a missile hit the object; none does by default.
    virtual bool HandleMissileCollision(const Missile&) { return false; }
    // Appends the triangles and box of heightServer to the own height
    // server.
    virtual bool AddToHeightServer(const HeightServer& heightServer);
    // The object's own triangles; null when it blocks nothing.
    virtual const HeightServer* GetCollisionVol() const { return &m_collisionVol; }
    // The triangles that an object with the sphere gathers from this one
    // among its neighbours: the collision volume, unless the kind of object
    // asks for nearness first (a crate does).
    virtual const HeightServer* GetCollisionVolNear(const BoundingSphere&) const { return GetCollisionVol(); }
    // Makes a new blob shadow for this object.
    virtual void CreateShadow();
    // Rebuilds the collision volume; nothing by default.
    virtual void RecalcCollisionVol() {}

    // Forgets the shadow's cached place and refills the own height server
    // even when the object has not moved (a piece moved near it).
    void RefreshShadow();
    // Unless the object has no level or no bounding sphere, or the sphere's
    // centre is exactly where it was at the last refill: clears the height
    // server and has the level add the current room's geometry that meets
    // the sphere.
    void RefreshHeightServer(HeightServer* pHeightServer);
    float GetShadowSize() const { return m_shadowSize; }
    void SetShadowSize(float size) { m_shadowSize = size; }

protected:
    SharedPtr<Shadow> m_pShadow;
    HeightServer m_heightServer;
    // The sphere centre of the last refill; far away until the first.
    VertexBase m_lastCentre;
    HeightServer m_collisionVol;

private:
    float m_shadowSize;
};

} // namespace Trevalder

#endif
