// Base of every object in a level: it receives messages, updates, collides
// with the player and (when visible) draws.  The level registers it with the
// engine under its id and the pair (level id, room id).
//
// Stand-in until the game objects are built: the interface is the real one;
// Intersects answers false and DrawSphere draws nothing.
#ifndef TREVALDER_GAME_OBJECT_H
#define TREVALDER_GAME_OBJECT_H

#include "world/MessageRecipient.h"

namespace Trevalder
{

class BoundingSphere;
class CharacterGameObject;
class Level;
class Matrix;
class Orientation;

class GameObject : public MessageRecipient
{
public:
    GameObject() : m_roomId(0), m_pLevel(0), m_translucent(false) {}

    bool Load(File*) override { return true; }
    bool HasLocation() const override { return true; }
    virtual void Draw() = 0;
    // Null means the object has no sphere.
    virtual const BoundingSphere* GetBoundingSphere() const = 0;
    virtual void CreateBoundingSphere(const Matrix& m) = 0;
    virtual const char* GetTypeName() const = 0;
    virtual void Update() {}
    virtual bool IsVisible() const { return false; }
    // Called every frame: with the player when the two spheres meet, with
    // null when they do not.
    virtual void HandlePlayerCollision(CharacterGameObject*) {}
    virtual void HandleObjectCollision(GameObject*) {}
    virtual void SetOrientation(const Orientation&) {}
    virtual Orientation* GetOrientation() { return 0; }
    virtual void OnRoomEntry() {}
    virtual bool IsBad() { return false; }

    void SetRoomId(int id) { m_roomId = id; }
    int GetRoomId() const { return m_roomId; }
    void SetLevel(Level* pLevel) { m_pLevel = pLevel; }
    Level* GetLevel() { return m_pLevel; }
    bool IsTranslucent() const { return m_translucent; }
    bool Intersects(const GameObject& other) const;
    void DrawSphere() {}

protected:
    int m_roomId;
    Level* m_pLevel;
    bool m_translucent;
};

} // namespace Trevalder

#endif
