/*
 * Drives one character: it loads meshes, collision volume and sphere from file records, turns
 * velocity messages into motion, and draws. Recalculate is the per-frame step: it picks the
 * animation, follows a platform, applies the forward and turn velocities and the body's height,
 * and runs down the tint. RefreshHeightServer rebuilds the combined server from the own server,
 * platforms, other objects' volumes and the player. It also clears the cached ground poly that
 * Forward reads. GetBoundingSphere recomputes one mutable sphere from the orientation on every
 * call.
 */
#include "world/CharacterGameObject.h"

#include "engine/Engine.h"
#include "foundation/Angle.h"
#include "foundation/File.h"
#include "foundation/Geometry.h"
#include "foundation/Matrix.h"
#include "foundation/ReadOnce.h"
#include "scene/Shadow.h"
#include "world/CharacterControl.h"
#include "world/CharacterManager.h"
#include "world/Level.h"
#include "world/Message.h"
#include "world/Platform.h"
#include "world/Player.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace Trevalder
{

namespace
{
// Velocities closer to 0 than this count as none.
const float STILL = 0.00005f;
// Lean limit in degrees and lean rate in degrees a second, used by UpdateLean.
const float MAX_LEAN = 10.0f;
const float LEAN_RATE = 50.0f;
// A turn faster than this, degrees a second, leans the character.
const float LEAN_TURN = 5.0f;
// The jump's raise, and the lower one tried under a ceiling.
const float JUMP_RAISE = 1.0f;
const float LOW_JUMP_RAISE = 0.5f;
// The collision volume takes the solid's triangles within this distance of
// the origin.
const float VOLUME_REACH = 1000.0f;

float ReadWalkLimit()
{
    return Engine::Instance()->GetConfigFloat("walk_limit");
}
// Read once, at the first recalculation of the run.
ReadOnce<float> s_walkLimit(&ReadWalkLimit);

float WalkLimit()
{
    return s_walkLimit.Get();
}
} // namespace

// Defaults: radius 0.5 at 0.6 above the feet, turn velocity 90, maximum forward velocity 10. The
// forward vector is zero until RecalcForwardVector or SetOrientation runs, so Forward moves
// nothing before then.
CharacterGameObject::CharacterGameObject()
    : m_forwardVel(0), m_stopOnLanding(false), m_forwardAccel(0), m_yRotateVel(0), m_forwardX(0), m_forwardZ(0),
      m_forwardDetached(false), m_idleTime(0), m_sphereRadius(0.5f), m_sphereForwardX(0), m_sphereHeight(0.6f),
      m_sphereForwardZ(0), m_pActivePlatform(0), m_pCachedGround(0), m_heightFallenFrom(0), m_colourTimer(0),
      m_tintR(1), m_tintG(1), m_tintB(1), m_leanAngle(0), m_nearlyFalling(false), m_nearlyFallingTime(0),
      m_blockedCount(0), m_turnVel(90.0f), m_maxForwardVel(10.0f)
{
}

CharacterGameObject::~CharacterGameObject() {}

// ------------------------------------------------------------ loading

bool CharacterGameObject::Load(File* pFile)
{
    // A bad mesh name fails the load but leaves the meshes already added in place.
    int count = 0;
    if (!pFile->ExpectInteger(&count, "Expected number of meshes."))
    {
        return false;
    }
    for (int i = 0; i < count; ++i)
    {
        std::string id;
        if (!pFile->ExpectDataLine(&id, "Expected mesh name."))
        {
            return false;
        }
        SharedPtr<Character> pMesh = CharacterManager::Instance()->GetCharacter(id);
        if (!pMesh)
        {
            pFile->ReportError("Bad mesh name: " + id);
            return false;
        }
        AddMesh(pMesh.GetPtr());
    }
    return true;
}

bool CharacterGameObject::LoadCollisionVolume(File* pFile)
{
    std::string name;
    if (!pFile->ExpectDataLine(&name, "Expected collision volume name."))
    {
        return false;
    }
    SharedPtr<SolidComponent> pSolid = SolidComponent::LoadSolid(name);
    if (!pSolid)
    {
        pFile->ReportError("Bad collision volume name.");
        return false;
    }
    // The solid's sphere is built at the identity, and the solid is stored only after a successful
    // load.
    Matrix identity;
    identity.identity();
    pSolid->CreateBoundingSphere(identity);
    m_pCollisionSolid = pSolid;
    return true;
}

bool CharacterGameObject::LoadBoundingSpheres(File* pFile)
{
    int count = 0;
    if (!pFile->ExpectInteger(&count, "Expected number of bounding spheres."))
    {
        return false;
    }
    for (int i = 0; i < count; ++i)
    {
        // Each record reads radius, height offset, forward offset. The single forward offset
        // scales both forward-vector components, and each record overwrites the last. A count of 0
        // keeps the defaults.
        float values[3];
        if (!pFile->ExpectFloats(values, 3, "Failed to load bounding sphere."))
        {
            return false;
        }
        SetSphereParams(values[0], values[2], values[1], values[2]);
    }
    return true;
}

void CharacterGameObject::SetSphereParams(float radius, float forwardX, float height, float forwardZ)
{
    m_sphereRadius = radius;
    m_sphereForwardX = forwardX;
    m_sphereHeight = height;
    m_sphereForwardZ = forwardZ;
}

// ------------------------------------------------------------ meshes

void CharacterGameObject::AddMesh(Character* pCharacter)
{
    m_meshes.push_back(SharedPtr<Character>(pCharacter));
}

void CharacterGameObject::ClearMeshes()
{
    m_meshes.clear();
}

// Calls the given Character member on every mesh in order; the action setters below rely on it.
void CharacterGameObject::ForEachMesh(void (Character::*pOperation)())
{
    for (SharedPtr<Character>& pMesh : m_meshes)
    {
        (pMesh.GetPtr()->*pOperation)();
    }
}

// ------------------------------------------------------------ messages

PlayerMessage CharacterGameObject::MakeMessage(int code, float arg) const
{
    // Indexed by code minus 10001, so only the three private codes may be passed.
    static const char* const NAMES[] = {"player jump", "character fwd vel", "character rotate vel"};
    return PlayerMessage(NAMES[code - PLAYER_JUMP], 0, GetId(), GetId(), code, arg);
}

void CharacterGameObject::ReceiveMessage(const Message& m)
{
    // Non-player codes go to the base. A player code whose message is not a PlayerMessage, or that
    // is not one of the three, does nothing.
    if (!IsPlayerCode(m.GetCode()))
    {
        MessageRecipient::ReceiveMessage(m);
        return;
    }
    // Only a player message carries the argument the executors read.
    const PlayerMessage* pMessage = dynamic_cast<const PlayerMessage*>(&m);
    if (!pMessage)
    {
        return;
    }
    switch (m.GetCode())
    {
    case PLAYER_JUMP:
        ExecuteJump(*pMessage);
        break;
    case CHARACTER_FWD_VEL:
        ExecuteForwardVel(*pMessage);
        break;
    case CHARACTER_ROTATE_VEL:
        ExecuteRotateVel(*pMessage);
        break;
    default:
        break;
    }
}

void CharacterGameObject::SetState(State s)
{
    MessageRecipient::SetState(s);
}

// Direct calls and engine messages share the executors and so the same falling rule.
void CharacterGameObject::SetForwardVel(float v)
{
    ExecuteForwardVel(MakeMessage(CHARACTER_FWD_VEL, v));
}

void CharacterGameObject::SetYRotateVel(float degreesPerSecond)
{
    ExecuteRotateVel(MakeMessage(CHARACTER_ROTATE_VEL, degreesPerSecond));
}

void CharacterGameObject::Jump()
{
    ExecuteJump(MakeMessage(PLAYER_JUMP, 0));
}

void CharacterGameObject::ExecuteForwardVel(const PlayerMessage& m)
{
    if (IsFalling())
    {
        // Dropped in the air; the landing stops the character.
        m_stopOnLanding = true;
        return;
    }
    m_forwardVel = m.GetArg();
}

void CharacterGameObject::ExecuteRotateVel(const PlayerMessage& m)
{
    m_yRotateVel = m.GetArg();
}

void CharacterGameObject::ExecuteJump(const PlayerMessage&)
{
    // No jump from the air. Otherwise a lift of 1.0 is tried, then 0.5 if that meets a ceiling; if
    // both meet one, nothing happens. The lift goes straight into y, and no vertical velocity is
    // set here.
    if (IsFalling())
    {
        return;
    }
    const BoundingSphere from = *GetBoundingSphere();
    auto meetsCeiling = [this, &from](float raise) {
        VertexBase centre = from.GetCentre();
        centre.y += raise;
        return CharacterControl::IsIntersectingCeiling(this, from, BoundingSphere(centre, from.GetRadius()));
    };
    float raise = JUMP_RAISE;
    if (meetsCeiling(raise))
    {
        raise = LOW_JUMP_RAISE;
        if (meetsCeiling(raise))
        {
            return;
        }
    }
    SetFalling(true);
    SetNearlyFalling(false);
    m_orientation.y += raise;
    Engine::Instance()->PlayWav(Engine::Instance()->GetConfigValue("wav_jump"), 1.0f);
    SetActionJump();
}

// ------------------------------------------------------------ motion

void CharacterGameObject::Recalculate()
{
    // The animation is chosen from last frame's velocities, before this frame's changes.
    const float dt = Engine::Instance()->GetDeltaTime();
    ChooseAnimation();
    ForEachMesh(&Character::Recalculate);
    // The platform's move is applied before the character's own, so walking on a moving platform
    // adds to it.
    FollowPlatform();

    m_forwardVel += m_forwardAccel * dt;
    if (IsFalling())
    {
        m_stopOnLanding = true;
    }
    else if (m_stopOnLanding)
    {
        // The first frame after landing.
        m_stopOnLanding = false;
        m_yRotateVel = 0;
        m_forwardVel = 0;
        m_forwardAccel = 0;
    }
    // Example: velocity -0.2 with acceleration -1 becomes 0, while a backward walk with zero
    // acceleration keeps going.
    if (m_forwardVel < -STILL && m_forwardAccel < -STILL)
    {
        // A braking character stops instead of reversing.
        m_forwardVel = 0;
        m_forwardAccel = 0;
    }
    // The move uses the previous frame's heading. RotateY does nothing while falling, so the
    // heading freezes in the air.
    Forward(m_forwardVel * dt);
    RotateY(m_yRotateVel * dt);
    RecalcHeight(dt, &m_orientation);

    // Once the timer runs out the tint returns to white, ending the pain flash.
    m_colourTimer -= dt;
    if (m_colourTimer <= 0)
    {
        m_tintR = m_tintG = m_tintB = 1;
    }
}

void CharacterGameObject::ChooseAnimation()
{
    if (m_meshes.empty())
    {
        return;
    }
    // A pain or jump animation plays out before walking, running or idling.
    const bool free = m_meshes.front()->CurrentActionRepeats();
    const float v = m_forwardVel;
    // Example with walk limit 3: velocity 2 or -1 walks, 5 runs, and 0 while turning shuffles.
    // Walk, run and idle wait until the front mesh's action repeats, but shuffle is set even
    // during pain or jump.
    if ((v > STILL && v <= WalkLimit()) || v < -STILL)
    {
        if (free)
        {
            SetActionWalk();
        }
    }
    else if (v > WalkLimit())
    {
        if (free)
        {
            SetActionRun();
        }
    }
    else if (std::fabs(m_yRotateVel) > STILL)
    {
        SetActionShuffle();
    }
    else if (free)
    {
        SetActionIdle();
    }
}

void CharacterGameObject::FollowPlatform()
{
    if (!m_pActivePlatform)
    {
        return;
    }
    Orientation delta;
    m_pActivePlatform->GetOrientationDelta(&delta);
    // On a turning platform, the position first moves by RotateHelper's offset for the turn about
    // the platform's rotation centre. Then the whole delta, rotation included, is added.
    if (delta.yRot != 0)
    {
        VertexBase centre = m_pActivePlatform->GetRotationCentre();
        float dx = 0;
        float dz = 0;
        RotateHelper(centre.x, centre.z, m_orientation.x, m_orientation.z, delta.yRot, &dx, &dz);
        m_orientation.x += dx;
        m_orientation.z += dz;
    }
    m_orientation += delta;
}

void CharacterGameObject::Forward(float distance)
{
    // x and z always advance along the forward vector. y follows the cached poly only within 0.9
    // of the old height: 2.0 to 2.5 follows, but 2.0 to 3.2 keeps 2.0.
    const float oldY = m_orientation.y;
    m_orientation.x += distance * static_cast<float>(m_forwardX);
    m_orientation.z += distance * static_cast<float>(m_forwardZ);
    const float reach = CharacterControl::GROUND_REACH;
    if (m_pCachedGround)
    {
        float y = m_pCachedGround->GetY(m_orientation.x, m_orientation.z);
        if (std::fabs(y - oldY) < reach)
        {
            m_orientation.y = y;
        }
        return;
    }
    // Without a cached poly, one within 0.9 above or below is looked up and cached for the next
    // call. y stays unchanged this frame.
    m_pCachedGround = m_heightServer.GetHeightPoly(m_orientation.x, oldY + reach, oldY - reach, m_orientation.z);
}

void CharacterGameObject::RotateY(float degrees)
{
    // A forward vector set apart from the heading (a missile's knock) stays
    // until the character really turns: the frame's RotateY(0) would undo
    // the knock after one frame.
    if (IsFalling() || (degrees == 0 && m_forwardDetached))
    {
        return;
    }
    m_orientation.SetYRot(m_orientation.yRot + degrees);
    RecalcForwardVector();
}

void CharacterGameObject::RecalcForwardVector()
{
    m_forwardDetached = false;
    // Degrees to radians, then sine for x and cosine for z: yRot 0 gives (0, 1), yRot 90 gives (1,
    // 0).
    double r = m_orientation.yRot / 180.0 * PI;
    m_forwardX = std::sin(r);
    m_forwardZ = std::cos(r);
}

void CharacterGameObject::GetForwardVector(float* pX, float* pZ) const
{
    *pX = static_cast<float>(m_forwardX);
    *pZ = static_cast<float>(m_forwardZ);
}

void CharacterGameObject::SetForwardVector(float x, float z)
{
    m_forwardDetached = true;
    m_forwardX = x;
    m_forwardZ = z;
}

void CharacterGameObject::SetOrientation(const Orientation& o)
{
    m_orientation = o;
    RecalcForwardVector();
}

void CharacterGameObject::SetDownwardVel(float v)
{
    SetFalling(true);
    SetVerticalVel(v);
}

void CharacterGameObject::FellFromHeight(float)
{
    Engine::Instance()->PlayWav(Engine::Instance()->GetConfigValue("wav_hitsground"), 1.0f);
    SetActionPain();
}

// ------------------------------------------------------------ idle, blocked, nearly falling

bool CharacterGameObject::IsIdle()
{
    if (m_forwardVel < 0.01f)
    {
        return true;
    }
    m_idleTime = 0;
    return false;
}

float CharacterGameObject::GetIdleTime()
{
    if (IsIdle())
    {
        m_idleTime += Engine::Instance()->GetDeltaTime();
    }
    else
    {
        m_idleTime = 0;
    }
    return m_idleTime;
}

void CharacterGameObject::SetBlocked(bool blocked)
{
    m_blockedCount = blocked ? m_blockedCount + 1 : 0;
}

void CharacterGameObject::SetNearlyFalling(bool nearlyFalling)
{
    m_nearlyFalling = nearlyFalling;
    // Setting and clearing both restart the timer, so UpdateNearlyFallingTime counts from the last
    // change.
    m_nearlyFallingTime = 0;
}

float CharacterGameObject::UpdateNearlyFallingTime(float dt)
{
    m_nearlyFallingTime += dt;
    return m_nearlyFallingTime;
}

float CharacterGameObject::DropAhead() const
{
    float groundY = 0;
    float x = m_orientation.x + static_cast<float>(m_forwardX);
    float z = m_orientation.z + static_cast<float>(m_forwardZ);
    // Example at height 5.0: ground 4.6 gives 0.4, ground 3.0 is capped at 1.0, and ground 6.0
    // gives 0.
    if (!m_combinedHeightServer.GetHeight(x, z, &groundY))
    {
        return 1.0f;
    }
    float drop = m_orientation.y - groundY;
    if (drop <= 0)
    {
        return 0;
    }
    return drop < 1.0f ? drop : 1.0f;
}

// ------------------------------------------------------------ actions

void CharacterGameObject::SetActionPain()
{
    // Red at full strength until Recalculate's timer runs out.
    SetColourTimer(Engine::Instance()->GetConfigFloat("character_pain_time"), 1, 0, 0);
    ForEachMesh(&Character::SetActionPain);
}

void CharacterGameObject::SetActionDead()
{
    ForEachMesh(&Character::SetActionDead);
}

void CharacterGameObject::SetActionIdle()
{
    ForEachMesh(&Character::SetActionIdle);
}

void CharacterGameObject::SetActionWalk()
{
    ForEachMesh(&Character::SetActionWalk);
}

void CharacterGameObject::SetActionRun()
{
    ForEachMesh(&Character::SetActionRun);
}

void CharacterGameObject::SetActionJump()
{
    ForEachMesh(&Character::SetActionJump);
}

void CharacterGameObject::SetActionFly()
{
    ForEachMesh(&Character::SetActionFly);
}

void CharacterGameObject::SetActionFall()
{
    ForEachMesh(&Character::SetActionFall);
}

void CharacterGameObject::SetActionShuffle()
{
    ForEachMesh(&Character::SetActionShuffle);
}

void CharacterGameObject::SetColourTimer(float seconds, float r, float g, float b)
{
    m_colourTimer = seconds;
    m_tintR = r;
    m_tintG = g;
    m_tintB = b;
}

void CharacterGameObject::GetTint(float* pR, float* pG, float* pB) const
{
    *pR = m_tintR;
    *pG = m_tintG;
    *pB = m_tintB;
}

// ------------------------------------------------------------ geometry

const BoundingSphere* CharacterGameObject::GetBoundingSphere() const
{
    // Rewritten on every call, so the returned pointer shows the latest orientation, and callers
    // needing an old sphere must copy it. Example: feet at the origin, heading +z, forward offset
    // 0.2, height 0.6 gives centre (0, 0.6, 0.2).
    m_boundingSphere.SetRadius(m_sphereRadius);
    m_boundingSphere.SetCentre(
        VertexBase(m_orientation.x + m_sphereForwardX * static_cast<float>(m_forwardX),
                   m_orientation.y + m_sphereHeight,
                   m_orientation.z + m_sphereForwardZ * static_cast<float>(m_forwardZ)));
    return &m_boundingSphere;
}

void CharacterGameObject::RecalcCollisionVol()
{
    if (!m_pCollisionSolid)
    {
        return;
    }
    // The solid is placed at the orientation and its heights stored under the orientation's
    // matrix. The volume is then rebuilt from its triangles within 1000 of the origin.
    m_pCollisionSolid->SetOrientation(m_orientation);
    Matrix m;
    m.identity();
    m_orientation.TransformMatrix(&m);
    m_pCollisionSolid->StoreHeights(m);
    m_collisionVol.Clear();
    m_pCollisionSolid->AddHeights(&m_collisionVol, BoundingSphere(VertexBase(0, 0, 0), VOLUME_REACH));
}

const HeightServer* CharacterGameObject::GetCollisionVol() const
{
    State state = GetState();
    if (state == DEAD || state == FADING)
    {
        return 0;
    }
    return &m_collisionVol;
}

bool CharacterGameObject::AddToHeightServer(const HeightServer& heightServer)
{
    // The own server's triangles may move: the cached poly would dangle.
    m_pCachedGround = 0;
    return VisibleGameObject::AddToHeightServer(heightServer);
}

void CharacterGameObject::RefreshHeightServer()
{
    // Order: the own volume is rebuilt, the cached poly is dropped, and the base refresh fills
    // m_heightServer. Only then is it copied into the combined server for the neighbours to be
    // added.
    RecalcCollisionVol();
    m_pCachedGround = 0;
    VisibleGameObject::RefreshHeightServer();
    m_combinedHeightServer = m_heightServer;
    GatherNeighbours();
}

void CharacterGameObject::GatherNeighbours()
{
    Engine* pEngine = Engine::Instance();
    Level* pLevel = GetLevel();
    if (pLevel)
    {
        // A copy: nothing done while gathering may change the walk.
        const Engine::GameObjectMap& room = pEngine->GetGameObjects(pLevel->GetId(), pLevel->GetRoomId());
        std::vector<SharedPtr<GameObject>> objects;
        objects.reserve(room.size());
        for (const auto& entry : room)
        {
            objects.push_back(entry.second);
        }
        // dynamic_cast is skipped entirely when no platform exists. A platform adds its whole
        // height server.
        const bool platforms = Platform::Count() > 0;
        for (const SharedPtr<GameObject>& pObject : objects)
        {
            if (pObject.GetPtr() == this || !pObject->IsVisible() || pObject->GetState() == OUT_OF_PLAY)
            {
                continue;
            }
            Platform* pPlatform = platforms ? dynamic_cast<Platform*>(pObject.GetPtr()) : 0;
            if (pPlatform)
            {
                m_combinedHeightServer.AddHeightServer(pPlatform->GetHeightServer());
                continue;
            }
            // A crate's volume counts only when it comes within a unit of
            // this character's sphere.
            const HeightServer* pVolume =
                static_cast<VisibleGameObject*>(pObject.GetPtr())->GetCollisionVolNear(*GetBoundingSphere());
            if (pVolume)
            {
                m_combinedHeightServer.AddHeightServer(*pVolume);
            }
        }
    }
    // Other characters also collide with the player's volume, which is null while the player is
    // dead or fading.
    CharacterGameObject* pPlayer = pEngine->GetPlayer();
    if (pPlayer && pPlayer != this && pPlayer->GetState() != OUT_OF_PLAY)
    {
        const HeightServer* pVolume = pPlayer->GetCollisionVol();
        if (pVolume)
        {
            m_combinedHeightServer.AddHeightServer(*pVolume);
        }
    }
}

void CharacterGameObject::DrawShadow() const
{
    State state = GetState();
    if (state == DEAD || state == FADING || state == OUT_OF_PLAY || !m_pShadow)
    {
        return;
    }
    m_pShadow->Draw(m_orientation.x, m_orientation.y, m_orientation.z, GetShadowSize(), m_combinedHeightServer);
}

// ------------------------------------------------------------ drawing

void CharacterGameObject::Draw()
{
    DrawMeshes();
}

void CharacterGameObject::DrawMeshes()
{
    const float dt = Engine::Instance()->GetDeltaTime();
    // Lighting is off for the meshes. The attribute and matrix pushes are undone in reverse order,
    // with the tint pushed only around the mesh draws.
    glPushAttrib(GL_ENABLE_BIT);
    glDisable(GL_LIGHTING);
    glPushMatrix();
    m_orientation.Draw();
    // The lean advances here by the frame step, so it changes only while the character is drawn.
    UpdateLean(dt);
    glRotatef(m_leanAngle, 0, 0, 1);
    Engine::Instance()->PushColour(m_tintR, m_tintG, m_tintB, 1);
    for (SharedPtr<Character>& pMesh : m_meshes)
    {
        pMesh->SetFalling(IsFalling());
        pMesh->Draw();
    }
    Engine::Instance()->PopColour();
    glPopMatrix();
    glPopAttrib();
}

void CharacterGameObject::UpdateLean(float dt)
{
    // Turning faster than 5 degrees a second leans at 50 degrees a second toward -10 for a
    // positive turn or +10 for a negative one.
    const float step = LEAN_RATE * dt;
    if (m_yRotateVel > LEAN_TURN)
    {
        if (m_leanAngle > -MAX_LEAN)
        {
            m_leanAngle -= step;
        }
    }
    else if (m_yRotateVel < -LEAN_TURN)
    {
        if (m_leanAngle < MAX_LEAN)
        {
            m_leanAngle += step;
        }
    }
    else if (std::fabs(m_leanAngle) > 0.1f)
    {
        // Back towards upright, never past it.
        float back = m_leanAngle > 0 ? m_leanAngle - step : m_leanAngle + step;
        // Example with step 1: lean 3 becomes 2. Lean 0.5 would cross to -0.5 and becomes 0, and
        // any result of 0.1 or less also snaps to 0.
        m_leanAngle = (back > 0) == (m_leanAngle > 0) && std::fabs(back) > 0.1f ? back : 0;
    }
}

} // namespace Trevalder
