/*
 * Runs one world step and one frame of drawing for a state that shows a level. Every walk over the
 * current room's objects goes through RoomObjects, which copies the engine's object map for the
 * level and room first. An object's Update, collision handling or drawing can therefore change
 * that map without upsetting the loop. Update moves the sky, the objects and then the player, and
 * tests collisions last, so they see this step's positions. Draw places the camera before it
 * builds the frustum that culling and the lens flare test use.
 */
#include "engine/EngineRunningBase.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "scene/BoundingSphere.h"
#include "scene/DayNightSky.h"
#include "scene/Frustum.h"
#include "scene/LeafData.h"
#include "scene/LeafRenderer.h"
#include "scene/Lensflare.h"
#include "scene/Shadow.h"
#include "scene/SolidComponent.h"
#include "world/CharacterControl.h"
#include "world/Level.h"
#include "world/Player.h"

#include <GL/gl.h>

#include <vector>

namespace Trevalder
{

namespace
{
// A copy of the current room's objects in id order, none without a level:
// the walks below go over a copy, so that an object may change the room's
// map while it is updated or drawn.  A copy's storage is kept for the next
// walk, one for each walk in progress, so that a frame allocates nothing
// for them.
class RoomObjects
{
public:
    typedef std::vector<SharedPtr<GameObject>> Objects;

    // Takes spare storage left by an earlier walk when there is any. With a null level the copy
    // stays empty, so the walk does nothing.
    explicit RoomObjects(Level* pLevel)
    {
        if (!s_spare.empty())
        {
            m_objects.swap(s_spare.back());
            s_spare.pop_back();
        }
        if (pLevel)
        {
            for (const auto& entry : Engine::Instance()->GetGameObjects(pLevel->GetId(), pLevel->GetRoomId()))
            {
                m_objects.push_back(entry.second);
            }
        }
    }
    ~RoomObjects()
    {
        // clear keeps the capacity, so the vector handed to the spare list can be filled again
        // without allocating. Nested walks each hold their own vector, so the spare list grows to
        // the deepest nesting seen.
        m_objects.clear();
        s_spare.emplace_back();
        s_spare.back().swap(m_objects);
    }

    Objects::const_iterator begin() const { return m_objects.begin(); }
    Objects::const_iterator end() const { return m_objects.end(); }

private:
    // Declared and never defined, so no copy can return the same storage to the spare list twice.
    RoomObjects(const RoomObjects&);
    RoomObjects& operator=(const RoomObjects&);

    Objects m_objects;
    static std::vector<Objects> s_spare;
};

std::vector<RoomObjects::Objects> RoomObjects::s_spare;
} // namespace

bool EngineRunningBase::Initialise()
{
    GetPlayer()->SetLevel(m_pLevel);
    return true;
}

Player* EngineRunningBase::GetPlayer()
{
    return GetEngine()->GetPlayer();
}

void EngineRunningBase::Update()
{
    Player* pPlayer = GetPlayer();
    // The player belongs to the engine, not to this state, so it is pointed at this state's level
    // on every step and not only in Initialise.
    pPlayer->SetLevel(m_pLevel);
    GetEngine()->GetDayNightSky()->Update();
    // Objects move before the player, and collisions are tested after both have moved.
    UpdateGameObjects();
    pPlayer->Update();
    pPlayer->RefreshHeightServer();
    CharacterControl::UpdateCharacter(pPlayer, CharacterControl::s_stepHeight);
    PlayerCollisionTest();
}

void EngineRunningBase::UpdateGameObjects()
{
    for (const SharedPtr<GameObject>& pEntry : RoomObjects(m_pLevel))
    {
        GameObject* pObject = pEntry.GetPtr();
        // An object is skipped only when it is both visible and out of play. An invisible object
        // is updated whatever its state.
        if (!pObject->IsVisible() || pObject->GetState() != OUT_OF_PLAY)
        {
            pObject->Update();
        }
    }
}

void EngineRunningBase::PlayerCollisionTest()
{
    if (!m_pLevel)
    {
        return;
    }
    Player* pPlayer = GetPlayer();
    // Reset before the walk, so a platform from the last step does not carry over.
    pPlayer->SetActivePlatform(0);
    for (const SharedPtr<GameObject>& pEntry : RoomObjects(m_pLevel))
    {
        GameObject* pObject = pEntry.GetPtr();
        if (pObject->GetState() == OUT_OF_PLAY || !pObject->HasLocation())
        {
            continue;
        }
        // Every located object in play is called, with the player or with 0. An object therefore
        // also learns when the player is not touching it.
        pObject->HandlePlayerCollision(pPlayer->Intersects(*pObject) ? pPlayer : 0);
    }
}

void EngineRunningBase::FlushLeafRenderer()
{
    if (LeafData::s_pLeafRenderer)
    {
        LeafData::s_pLeafRenderer->DrawList();
    }
}

void EngineRunningBase::Draw()
{
    Engine* pEngine = GetEngine();
    DoCameraWork();
    // An indoor room lights itself; outdoors the sky's light is used.
    if (m_pLevel && m_pLevel->IsCurrentRoomIndoors())
    {
        m_pLevel->DrawLight();
    }
    else
    {
        pEngine->GetDayNightSky()->DrawLight();
    }
    Frustum::Instance()->Create();
    bool underwater = IsUnderwater();
    if (underwater)
    {
        // A blue tint pushed around all the scene drawing and popped at the end, so the two calls
        // always pair.
        pEngine->PushColour(0.5f, 0.5f, 1.0f, 1.0f);
    }
    DrawPlayer();
    // Stays 0 when there is no level.
    m_polygonCount = m_pLevel ? m_pLevel->Draw() : 0;
    // The leaf renderer is flushed once the level has queued its leaves, and again after the
    // objects.
    FlushLeafRenderer();
    DrawCharacterShadow(GetPlayer());
    // Opaque objects first, then their shadows, then translucent objects, so blending happens over
    // everything solid already drawn.
    DrawGameObjects(false);
    DrawGameObjectShadows();
    DrawGameObjects(true);
    FlushLeafRenderer();
    DrawCharacterShadow(GetPlayer());
    if (underwater)
    {
        pEngine->PopColour();
    }
}

void EngineRunningBase::DrawPlayer()
{
    Player* pPlayer = GetPlayer();
    glPushMatrix();
    pPlayer->Draw();
    glPopMatrix();
    pPlayer->DrawTakenPiece();
}

void EngineRunningBase::DrawGameObjects(bool translucent)
{
    for (const SharedPtr<GameObject>& pEntry : RoomObjects(m_pLevel))
    {
        GameObject* pObject = pEntry.GetPtr();
        if (!pObject->IsVisible() || pObject->IsTranslucent() != translucent ||
            pObject->GetState() == OUT_OF_PLAY)
        {
            continue;
        }
        // The pushed matrix keeps each object's transform from leaking into the next one.
        glPushMatrix();
        // A visible object is taken to be a VisibleGameObject. It is culled against the frustum
        // built earlier in Draw.
        static_cast<VisibleGameObject*>(pObject)->CullDraw(Frustum::Instance());
        glPopMatrix();
        pObject->DrawSphere();
    }
}

void EngineRunningBase::DrawGameObjectShadows()
{
    // One set-up of the blob for all of them: nothing else is drawn between.
    BasicShadow::BeginBatch();
    for (const SharedPtr<GameObject>& pEntry : RoomObjects(m_pLevel))
    {
        GameObject* pObject = pEntry.GetPtr();
        if (pObject->IsVisible() && pObject->GetState() != OUT_OF_PLAY)
        {
            static_cast<VisibleGameObject*>(pObject)->DrawShadow();
        }
    }
    BasicShadow::EndBatch();
}

void EngineRunningBase::DrawCharacterShadow(CharacterGameObject* pCharacter)
{
    pCharacter->DrawShadow();
}

bool EngineRunningBase::IsUnderwater()
{
    SharedPtr<Camera> pCamera = GetCamera();
    // With no camera or no level, the view is never underwater.
    if (!pCamera || !m_pLevel)
    {
        return false;
    }
    return m_pLevel->IsCurrentRoomUnderwater(pCamera);
}

void EngineRunningBase::ViewThrough(Camera* pCamera)
{
    glPushMatrix();
    pCamera->DrawRotation();
    // The sky box is drawn under the rotation alone, so the camera's position never shifts it.
    DrawSkybox();
    glPopMatrix();
    pCamera->Draw();
}

void EngineRunningBase::DrawSkybox()
{
    if (m_pLevel && m_pLevel->IsCurrentRoomIndoors())
    {
        return;
    }
    GetEngine()->GetDayNightSky()->DrawSkybox();
    FlushLeafRenderer();
}

void EngineRunningBase::DrawLensflare()
{
    Engine* pEngine = GetEngine();
    DayNightSky* pSky = pEngine->GetDayNightSky();
    // Indoors, or while the sky shows no sparkle, there is no flare.
    if ((m_pLevel && m_pLevel->IsCurrentRoomIndoors()) || !pSky->IsSparkleVisible())
    {
        return;
    }
    const VertexBase& sun = pSky->GetSunPosition();
    // The sun counts as in view when any part of a sphere of radius 50 around it is inside the
    // frustum.
    if (!Frustum::Instance()->Contains(BoundingSphere(sun, 50)))
    {
        return;
    }
    SharedPtr<Camera> pCamera = GetCamera();
    if (!pCamera)
    {
        return;
    }
    const Orientation* pEye = pCamera->GetOrientation();
    VertexBase eye(pEye->x, pEye->y, pEye->z);
    // Without a level there is no scene, so nothing can block the sun.
    SharedPtr<SolidComponent> pScene = m_pLevel ? m_pLevel->GetScene() : SharedPtr<SolidComponent>();
    if (pScene && pScene->LineIntersects(eye, sun, 1.0f))
    {
        return;
    }
    // Drawn in plain white, whatever colour is pushed at the time.
    pEngine->PushColour(1, 1, 1, 1);
    pEngine->GetLensflare()->Draw(sun, eye, pCamera->GetLookAtPos());
    pEngine->PopColour();
}

} // namespace Trevalder
