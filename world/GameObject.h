// Base of every object in a level: it receives messages, updates, collides
// with the player and (when visible) draws.  The level builds its bounding
// sphere, sets its level and registers it with the engine under its id and
// the pair (level id, room id).
//
// Every frame the running state updates the current room's objects, hands
// each one with a location the player when their bounding spheres meet
// (null otherwise), and draws the visible ones.  The defaults do nothing:
// no orientation, no collision handling, not visible, not bad.
#ifndef TREVALDER_GAME_OBJECT_H
#define TREVALDER_GAME_OBJECT_H

#include "foundation/VertexBase.h"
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
    // The position of the orientation.  An object without one answers with
    // its bounding sphere's centre, and without that too with the origin.
    virtual VertexBase GetPosition() const;
    // Called when the player enters the object's room, unless the object is
    // out of play.
    virtual void OnRoomEntry() {}
    // True for objects that hurt the player.
    virtual bool IsBad() { return false; }

    void SetRoomId(int id) { m_roomId = id; }
    int GetRoomId() const { return m_roomId; }
    void SetLevel(Level* pLevel) { m_pLevel = pLevel; }
    Level* GetLevel() { return m_pLevel; }
    bool IsTranslucent() const { return m_translucent; }
    // Whether the two bounding spheres meet; false when either is missing.
    bool Intersects(const GameObject& other) const;
    // Draws the bounding sphere, when there is one.
    void DrawSphere();

protected:
    int m_roomId;
    Level* m_pLevel;
    bool m_translucent;
};

} // namespace Trevalder

#endif
