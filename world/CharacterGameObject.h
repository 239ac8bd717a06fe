// A walking character, the player among them: a falling body joined to a
// visible game object, drawn with animated meshes (clones from the
// character library) at its orientation.
//
// Others steer it only through its velocities: SetForwardVel,
// SetYRotateVel and Jump build a player message (codes 10002, 10003 and
// 10001) and execute it at once, and the same messages sent to it through
// the engine act the same.  A forward velocity set in the air is dropped
// and every velocity is zeroed on landing, so a character that walks off a
// ledge stops where it lands.  The character movement moves it each frame
// through Recalculate, which also picks its animation (walk up to the
// configured "walk_limit", run beyond it, shuffle while only turning, else
// idle) and runs down its pain tint.
//
// Its bounding sphere sits at a height offset above the feet and a forward
// offset along the heading.  Every frame RefreshHeightServer gathers what
// it collides with into its combined height server: the room geometry
// around it, the platforms of its room, the collision volumes of the room's
// other visible objects in play, and the player's for every other
// character.  Its own collision volume (from its collision volume solid)
// blocks others while it is neither dead nor fading.
#ifndef TREVALDER_CHARACTER_GAME_OBJECT_H
#define TREVALDER_CHARACTER_GAME_OBJECT_H

#include "foundation/Orientation.h"
#include "scene/BoundingSphere.h"
#include "scene/SolidComponent.h"
#include "world/Body.h"
#include "world/Character.h"
#include "world/VisibleGameObject.h"

#include <vector>

namespace Trevalder
{

class HeightPoly;
class Platform;
class PlayerMessage;

class CharacterGameObject : public Body, public VisibleGameObject
{
public:
    // The private message codes.
    static const int PLAYER_JUMP = 10001;
    static const int CHARACTER_FWD_VEL = 10002;
    static const int CHARACTER_ROTATE_VEL = 10003;

    CharacterGameObject();
    ~CharacterGameObject() override;

    // The meshes: a count, then that many character IDs of the library.
    bool Load(File* pFile) override;
    // Player codes run the executors (only on a player message); any other
    // code becomes the state.
    void ReceiveMessage(const Message& m) override;
    void SetState(State s) override;
    void Draw() override;
    // The sphere placed at the current position and heading.
    const BoundingSphere* GetBoundingSphere() const override;
    void CreateBoundingSphere(const Matrix&) override {}
    const char* GetTypeName() const override { return "character"; }
    // Copies the orientation and recomputes the forward vector.
    void SetOrientation(const Orientation& o) override;
    Orientation* GetOrientation() override { return &m_orientation; }
    VertexBase GetPosition() const override { return m_orientation.GetVertex(); }
    // Nothing while dead, fading or out of play; otherwise the shadow at the
    // position over the combined height server.
    void DrawShadow() const override;
    // Rebuilds the combined height server (see above).
    void RefreshHeightServer() override;
    using VisibleGameObject::RefreshHeightServer;
    const HeightServer& GetHeightServer() const override { return m_combinedHeightServer; }
    bool AddToHeightServer(const HeightServer& heightServer) override;
    // Null while dead or fading.
    const HeightServer* GetCollisionVol() const override;
    // The collision volume solid's triangles at the current orientation.
    void RecalcCollisionVol() override;

    // The "wav_hitsground" sound and the pain action; the height is not used.
    virtual void FellFromHeight(float height);
    // One frame of motion (see the source for the order of its steps).
    virtual void Recalculate();

    // Meshes.
    void AddMesh(Character* pCharacter);
    void ClearMeshes();
    void ForEachMesh(void (Character::*pOperation)());
    int GetNumMeshes() const { return static_cast<int>(m_meshes.size()); }
    Character* GetMesh(int i) const { return m_meshes[i].GetPtr(); }

    // Record pieces: the collision volume (a scene file name) and the
    // bounding spheres (a count, then radius, height offset and forward
    // offset each; the last counts).
    bool LoadCollisionVolume(File* pFile);
    bool LoadBoundingSpheres(File* pFile);
    void SetSphereParams(float radius, float forwardX, float height, float forwardZ);
    SharedPtr<SolidComponent> GetCollisionVolumeSolid() const { return m_pCollisionSolid; }

    // Velocities.
    void SetForwardVel(float v);
    void SetYRotateVel(float degreesPerSecond);
    void Jump();
    void ExecuteForwardVel(const PlayerMessage& m);
    void ExecuteRotateVel(const PlayerMessage& m);
    void ExecuteJump(const PlayerMessage& m);
    float GetForwardVel() const { return m_forwardVel; }
    float GetYRotateVel() const { return m_yRotateVel; }
    void SetForwardAccel(float a) { m_forwardAccel = a; }
    float GetForwardAccel() const { return m_forwardAccel; }
    void SetTurnVel(float v) { m_turnVel = v; }
    float GetTurnVel() const { return m_turnVel; }
    void SetMaxForwardVel(float v) { m_maxForwardVel = v; }
    float GetMaxForwardVel() const { return m_maxForwardVel; }

    // Heading.  RotateY does nothing while falling, nor for no angle while
    // the forward vector is set apart from the heading.
    void RotateY(float degrees);
    void TurnYDegrees(float) {}
    void RecalcForwardVector();
    void GetForwardVector(float* pX, float* pZ) const;
    // Sets the forward vector alone; the Y rotation stays, and the vector
    // follows it again at the next turn or RecalcForwardVector.
    void SetForwardVector(float x, float z);
    // Moves along the heading, following the cached ground poly (see the
    // source).
    void Forward(float distance);
    float GetHeight() const { return m_orientation.y; }
    void SetHeight(float y) { m_orientation.y = y; }

    // Starts a fall at this downward velocity.
    void SetDownwardVel(float v);
    float GetDownwardVel() const { return GetVerticalVel(); }
    float GetHeightFallenFrom() const { return m_heightFallenFrom; }
    void SetHeightFallenFrom(float y) { m_heightFallenFrom = y; }

    // Below 0.01 forward (walking backward counts as idle); a character that
    // is not idle starts its idle time again.
    bool IsIdle();
    // While idle, adds the engine's frame step; otherwise resets.  Seconds.
    float GetIdleTime();

    // Consecutive blocked frames.
    void SetBlocked(bool blocked);
    int GetBlocked() const { return m_blockedCount; }

    void SetNearlyFalling(bool nearlyFalling);
    float UpdateNearlyFallingTime(float dt);
    bool IsNearlyFalling() const { return m_nearlyFalling; }

    void SetActivePlatform(Platform* pPlatform) { m_pActivePlatform = pPlatform; }
    Platform* GetPlatform() { return m_pActivePlatform; }

    // How far the ground one forward-vector length ahead lies below the
    // feet, by the combined height server: 1.0 where there is no ground, 0
    // where it is not lower, otherwise the drop, at most 1.0.
    float DropAhead() const;

    // Actions of every mesh.  Pain also starts the red flash for
    // "character_pain_time" seconds.
    void SetActionPain();
    void SetActionDead();
    void SetActionIdle();
    void SetActionWalk();
    void SetActionRun();
    void SetActionJump();
    void SetActionFly();
    void SetActionFall();
    void SetActionShuffle();
    void SetColourTimer(float seconds, float r, float g, float b);
    // The tint the meshes are drawn with.
    void GetTint(float* pR, float* pG, float* pB) const;

protected:
    // The message of one of the three private codes, from this object to
    // itself, without delay.
    PlayerMessage MakeMessage(int code, float arg) const;
    // Draws the meshes with the tint, leaning into turns.
    void DrawMeshes();

    Orientation m_orientation;

private:
    void ChooseAnimation();
    void FollowPlatform();
    void UpdateLean(float dt);
    // Adds the triangles of the room's other objects (and the player's).
    void GatherNeighbours();

    float m_forwardVel;
    bool m_stopOnLanding;
    float m_forwardAccel;
    float m_yRotateVel;
    double m_forwardX;
    double m_forwardZ;
    bool m_forwardDetached;
    float m_idleTime;
    mutable BoundingSphere m_boundingSphere;
    float m_sphereRadius;
    float m_sphereForwardX;
    float m_sphereHeight;
    float m_sphereForwardZ;
    std::vector<SharedPtr<Character>> m_meshes;
    Platform* m_pActivePlatform;
    // Points into the own height server; emptied whenever that changes.
    const HeightPoly* m_pCachedGround;
    float m_heightFallenFrom;
    float m_colourTimer;
    float m_tintR, m_tintG, m_tintB;
    HeightServer m_combinedHeightServer;
    SharedPtr<SolidComponent> m_pCollisionSolid;
    float m_leanAngle;
    bool m_nearlyFalling;
    float m_nearlyFallingTime;
    int m_blockedCount;
    float m_turnVel;
    float m_maxForwardVel;
};

} // namespace Trevalder

#endif
