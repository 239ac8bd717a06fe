// A computer-controlled character: every frame its behaviour sets its
// velocities, it moves through the character movement, counts the frames
// in which a wall held it to less than half the distance its speed asked
// for, and meets the other objects of its room.  On room entry it goes
// back to its start and gathers the ground there, so that its first step
// probes where it stands.
//
// It hurts the player once per touch (never while dead, fading, out of play
// or frozen).  A missile takes 0.5 of its health (10 at the start) and
// knocks it along the missile's path; at no health it dies: it stops, fades
// out from 5 seconds after death and is out of play from 10 seconds.
//
// NPC record: the meshes, the start orientation, the initial state, the
// player damage (kept only), the collision volume, the bounding spheres and
// the shadow radius.
#ifndef TREVALDER_NPC_H
#define TREVALDER_NPC_H

#include "world/Behaviour.h"
#include "world/CharacterGameObject.h"

namespace Trevalder
{

class Missile;

class Npc : public CharacterGameObject
{
public:
    static const float START_HEALTH;
    // What one missile takes.
    static const float MISSILE_DAMAGE;

    Npc();

    bool Load(File* pFile) override;
    void Draw() override;
    void Update() override;
    void HandlePlayerCollision(CharacterGameObject* pPlayer) override;
    void HandleObjectCollision(GameObject*) override {}
    void OnRoomEntry() override;
    bool HandleMissileCollision(const Missile& missile) override;
    virtual void SetTarget(GameObject*) {}
    // Stops, drops its queued messages and starts the fade.
    virtual void Dead();

    // The behaviour is shared: it stays valid while it is current.
    void SetBehaviour(Behaviour* pBehaviour);
    Behaviour* GetBehaviour() const { return m_pBehaviour.GetPtr(); }
    // Each object of the room whose sphere meets this one's gets, and gives,
    // HandleObjectCollision.
    void CheckCharacterCollisions();

    float GetHealth() const { return m_health; }
    float GetFadeAlpha() const { return m_fadeAlpha; }
    float GetPlayerDamage() const { return m_playerDamage; }
    const Orientation& GetStartOrientation() const { return m_startOrientation; }
    // Where the NPC returns on room entry (its record gives it).
    void SetStartOrientation(const Orientation& o) { m_startOrientation = o; }

protected:
    void SetHealth(float health) { m_health = health; }
    // Whether the player touched the NPC last frame.
    bool IsTouchingPlayer() const { return m_touchingPlayer; }
    void SetTouchingPlayer(bool touching) { m_touchingPlayer = touching; }

private:
    float m_playerDamage;
    bool m_touchingPlayer;
    Orientation m_startOrientation;
    float m_health;
    float m_fadeAlpha;
    SharedPtr<Behaviour> m_pBehaviour;
};

} // namespace Trevalder

#endif
