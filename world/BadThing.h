// An invisible sphere that hurts the player: a touch sets the player's pain
// action once, however many frames it lasts; after a frame apart the next
// touch hurts again.  Drawing it draws its sphere, a debugging aid.
//
// Record: a bounding-sphere record, then the player damage, which is kept
// with the object and used by nothing.
#ifndef TREVALDER_BAD_THING_H
#define TREVALDER_BAD_THING_H

#include "scene/BoundingSphere.h"
#include "world/GameObject.h"
#include "world/HurtOnContact.h"

namespace Trevalder
{

class BadThing : public GameObject
{
public:
    BadThing() : m_playerDamage(0) {}

    bool Load(File* pFile) override;
    void Draw() override { m_sphere.Draw(); }
    const BoundingSphere* GetBoundingSphere() const override { return &m_sphere; }
    void CreateBoundingSphere(const Matrix&) override {}
    const char* GetTypeName() const override { return "badthing"; }
    void HandlePlayerCollision(CharacterGameObject* pCharacter) override { m_hurt.Touch(pCharacter); }

    float GetPlayerDamage() const { return m_playerDamage; }

private:
    BoundingSphere m_sphere;
    float m_playerDamage;
    HurtOnContact m_hurt;
};

} // namespace Trevalder

#endif
