/*
 * Implements the take, carry, drop and turn cycle of a crate carrier, driven by m_carrying,
 * m_mayRotate, the current piece and the drop target. A take marks the piece TAKEN and starts
 * carrying. While carrying, UpdatePieceFootprint re-evaluates the snapped drop target whenever it
 * changes or the last evaluation failed. A drop rests the piece at that target, lifts the
 * character and allows turns until ResetPieceCanRotate or ResetPieceMover. Box questions go
 * through the class-wide tests, and the drop checks pose the carried piece at the target and then
 * restore it. Take, drop and turn refresh the room's shadows and play a configured sound; take and
 * drop also restart the corner bursts.
 */
#include "world/PieceMover.h"

#include "engine/Engine.h"
#include "foundation/ProcessState.h"
#include "scene/Earthquake.h"
#include "scene/ParticleCount.h"
#include "scene/SolidComponent.h"
#include "world/CharacterControl.h"
#include "world/CharacterGameObject.h"
#include "world/Level.h"
#include "world/SingleMoveMemorizer.h"
#include "world/Takeable.h"

#include <GL/gl.h>

namespace Trevalder
{

namespace
{
// The carried piece is drawn this far above the character, and the corner
// bursts start this far above the piece's bottom.
const float CARRY_HEIGHT = 2.0f;
// A drop lifts the character this much above the piece's top; it then
// settles onto it.
const float DROP_CLEARANCE = 0.2f;
// Ground steeper than this (a smaller normal y) takes no piece.
const float LEVEL_GROUND = 0.95f;
// The band around the feet in which the ground under a character counts as
// what it stands on.
const float STANDING_BAND = 0.9f;
const float QUAKE_TIME = 0.5f;
const float QUARTER_TURN = 90.0f;

bool NothingMeets(Takeable*, Level*)
{
    return false;
}

bool AllSupported(Takeable*, Level*)
{
    return true;
}

// Used until the running state installs its tests, and for any null slot: nothing meets or rests
// on a piece and every corner counts as supported, so the box tests alone never refuse an action.
const PieceMover::BoxTests NO_BOX_TESTS = {&NothingMeets, &NothingMeets, &AllSupported};
} // namespace

PieceMover::BoxTests PieceMover::s_boxTests = NO_BOX_TESTS;
PieceMover::EndNotice PieceMover::s_endNotice = 0;
const bool PieceMover::s_startRegistered = RegisterEmptyStart(&s_endNotice);

// Each slot is replaced on its own, so a null test falls back to the default, not to the test
// installed before.
void PieceMover::SetBoxTests(const BoxTests& tests)
{
    s_boxTests.pieceIntersects = tests.pieceIntersects ? tests.pieceIntersects : NO_BOX_TESTS.pieceIntersects;
    s_boxTests.pieceSupportsOthers =
        tests.pieceSupportsOthers ? tests.pieceSupportsOthers : NO_BOX_TESTS.pieceSupportsOthers;
    s_boxTests.allPieceCornersSupported =
        tests.allPieceCornersSupported ? tests.allPieceCornersSupported : NO_BOX_TESTS.allPieceCornersSupported;
}

void PieceMover::SetEndNotice(EndNotice notice)
{
    s_endNotice = notice;
}

PieceMover::PieceMover()
    : m_pCharacter(0), m_mayRotate(false), m_pLastPiecePlaced(0), m_carrying(false), m_dropTargetInvalid(false),
      m_pieceHeight(0)
{
}

PieceMover::~PieceMover()
{
    // No announcement may reach a mover that is gone.
    if (s_endNotice)
    {
        s_endNotice(this);
    }
}

Takeable* PieceMover::GetCurrentPiece() const
{
    // m_pCurrentPiece is not cleared by a drop or by ResetPieceMover, so this still names the last
    // piece taken.
    return dynamic_cast<Takeable*>(m_pCurrentPiece.GetPtr());
}

void PieceMover::SetCooperationGroup(PieceMoverGroup* pGroup)
{
    m_pCooperationGroup = pGroup;
}

void PieceMover::ResetPieceMover()
{
    m_pLastPiecePlaced = 0;
    m_mayRotate = false;
    Takeable* pPiece = GetCurrentPiece();
    // A piece the engine no longer holds belonged to a level that is gone
    // (a level completed while carrying): it has no place to rest, and its
    // level must not be touched.
    if (m_carrying && pPiece && pPiece->GetState() == TAKEN &&
        Engine::Instance()->GetGameObject(pPiece->GetId()).GetPtr() == pPiece)
    {
        // A taken piece never left the place it was taken from: it rests
        // there again, drawn, takeable and in the way.
        pPiece->SetState(UNKNOWN);
        // The piece shapes the ground again, so the room's shadows are recomputed.
        RefreshShadows(pPiece);
    }
    // Cleared even when the piece was not restored, so a piece from a replaced level is simply
    // abandoned.
    m_carrying = false;
}

bool PieceMover::LoadExplosion()
{
    Engine* pEngine = Engine::Instance();
    // One solid is passed to every burst.
    SharedPtr<SolidComponent> pSolid = SolidComponent::LoadSolid(pEngine->GetConfigValue("piece_particle"));
    if (!pSolid)
    {
        pEngine->ReportError("Bad particle name for piece.");
        return false;
    }
    float count = pEngine->GetConfigFloat("piece_num_particles");
    // A zero count opts out quietly: no message, and bursts from an earlier load stay as they
    // were.
    if (count == 0)
    {
        return false;
    }
    // A configuration value: anything may stand there, but each burst holds
    // one body per particle, and no int holds a count beyond its range.
    if (!(count > 0 && count <= MAX_PARTICLE_COUNT))
    {
        pEngine->ReportError("Bad piece_num_particles.");
        return false;
    }
    // Each slot is remade; a slot left null is skipped by StartBurst and DrawPieceFootprint.
    for (SharedPtr<ParticleBurst>& pBurst : m_bursts)
    {
        // The speed and time limits are not used by the game's bursts.
        pBurst = ParticleBurst::Make(static_cast<int>(count), pSolid, 10.0f, 10.0f);
    }
    return true;
}

PieceMover::Action PieceMover::GetCurrentAction()
{
    // Carrying takes precedence: while carrying, neither a turn nor a take is offered, and an
    // invalid target offers nothing.
    if (m_carrying)
    {
        return m_dropTargetInvalid ? ACTION_NONE : ACTION_DROP;
    }
    if (m_mayRotate)
    {
        return ACTION_ROTATE;
    }
    // A take is offered only when the same search ActionTakePiece uses would find a piece.
    return DecideTakeablePiece() ? ACTION_TAKE : ACTION_NONE;
}

Takeable* PieceMover::DecideTakeablePiece()
{
    Level* pLevel = m_pCharacter ? m_pCharacter->GetLevel() : 0;
    if (!pLevel || !pLevel->GetRoom())
    {
        return 0;
    }
    // The first match in the room's object map wins when several pieces touch the character.
    for (const auto& entry : Engine::Instance()->GetGameObjects(pLevel->GetId(), pLevel->GetRoomId()))
    {
        Takeable* pPiece = dynamic_cast<Takeable*>(entry.second.GetPtr());
        // A resting piece (UNKNOWN) qualifies only if the character is not standing on it and no
        // other piece rests on it, so a take never removes ground from under anyone.
        if (pPiece && pPiece->GetState() == UNKNOWN && pPiece->Intersects(*m_pCharacter) &&
            !CharacterIsOnPiece(pPiece) && !PieceSupportsOthers(pPiece))
        {
            return pPiece;
        }
    }
    return 0;
}

bool PieceMover::CharacterIsOnPiece(Takeable* pPiece)
{
    const HeightServer* pVolume = pPiece ? pPiece->GetCollisionVol() : 0;
    if (!m_pCharacter || !pVolume)
    {
        return false;
    }
    const Orientation* pAt = m_pCharacter->GetOrientation();
    float x = pAt->x, y = pAt->y, z = pAt->z;
    // Both height servers are searched between 0.9 above and 0.9 below the feet, e.g. feet at y 3
    // search 3.9 down to 2.1; the plane comparison uses Plane's tolerance.
    const HeightPoly* pGround =
        m_pCharacter->GetHeightServer().GetHeightPoly(x, y + STANDING_BAND, y - STANDING_BAND, z);
    const HeightPoly* pTop = pVolume->GetHeightPoly(x, y + STANDING_BAND, y - STANDING_BAND, z);
    return pGround && pTop && static_cast<const Plane&>(*pGround) == static_cast<const Plane&>(*pTop);
}

bool PieceMover::PieceIntersects(Takeable* pPiece)
{
    Level* pLevel = m_pCharacter ? m_pCharacter->GetLevel() : 0;
    // Without a level the piece meets nothing, so drops and turns are not blocked by the box test.
    return pLevel && s_boxTests.pieceIntersects(pPiece, pLevel);
}

bool PieceMover::PieceSupportsOthers(Takeable* pPiece)
{
    Level* pLevel = m_pCharacter ? m_pCharacter->GetLevel() : 0;
    return pLevel && s_boxTests.pieceSupportsOthers(pPiece, pLevel);
}

bool PieceMover::AllPieceCornersSupported(Takeable* pPiece)
{
    Level* pLevel = m_pCharacter ? m_pCharacter->GetLevel() : 0;
    // Without a level every corner counts as supported, like the default test.
    return !pLevel || s_boxTests.allPieceCornersSupported(pPiece, pLevel);
}

bool PieceMover::MayTake(Takeable* pPiece)
{
    // One piece at a time: taking another would leave the first carried
    // for ever.
    return m_pCharacter && !m_carrying && !m_pCharacter->IsFalling() && pPiece &&
           pPiece->GetState() == UNKNOWN && !CharacterIsOnPiece(pPiece) && !PieceSupportsOthers(pPiece);
}

bool PieceMover::ActionTakePiece()
{
    // Same refusals as MayTake; the reach, resting, standing-on and supporting checks come from
    // DecideTakeablePiece.
    if (!m_pCharacter || m_carrying || m_pCharacter->IsFalling())
    {
        return false;
    }
    Takeable* pPiece = DecideTakeablePiece();
    if (!pPiece)
    {
        return false;
    }
    TakePiece(pPiece);
    return true;
}

bool PieceMover::ActionTakePiece(Takeable* pPiece)
{
    if (!MayTake(pPiece))
    {
        return false;
    }
    TakePiece(pPiece);
    return true;
}

void PieceMover::TakePiece(Takeable* pPiece)
{
    // Every path here has checked the piece; its collision volume must exist, since it is
    // dereferenced without a test.
    const HeightServer& volume = *pPiece->GetCollisionVol();
    // Measured from the resting piece, e.g. ymin 1 and ymax 3 give 2, used later for headroom and
    // for the lift after a drop.
    m_pieceHeight = volume.GetBoundingBox().ymax - volume.GetBoundingBox().ymin;
    m_pCurrentPiece = pPiece;
    // The bursts start at the resting corners before the piece is marked taken.
    StartBursts(volume);
    pPiece->SetState(TAKEN);
    RefreshShadows(pPiece);
    // Set at once, so GetLastPiecePlaced names the carried piece too.
    m_pLastPiecePlaced = pPiece;
    m_carrying = true;
    // The drop target was evaluated for another piece, or for none: the
    // next update evaluates it afresh, wherever the character stands.
    m_dropTargetInvalid = true;
    PlaySound("wav_take_piece");
}

void PieceMover::UpdatePieceFootprint()
{
    Takeable* pPiece = GetCurrentPiece();
    if (!m_carrying || !pPiece || !m_pCharacter)
    {
        return;
    }
    Orientation target = *m_pCharacter->GetOrientation();
    // Snapped to step 1 and quarter turns, so small moves within one cell and heading band give an
    // equal target and skip re-evaluation.
    target.SnapTo(1.0f, QUARTER_TURN);
    if (target == m_dropTarget && !m_dropTargetInvalid)
    {
        return;
    }
    // Stored before the checks, because IsOkToDropPiece tests m_dropTarget.
    m_dropTarget = target;
    m_dropTargetInvalid = false;

    // No room above the character for the piece.
    const BoundingSphere& sphere = *m_pCharacter->GetBoundingSphere();
    // The sphere is raised by the piece height to test headroom, e.g. height 2 moves a centre at y
    // 1 to y 3.
    VertexBase raisedCentre = sphere.GetCentre();
    raisedCentre.y += m_pieceHeight;
    const BoundingSphere raised(raisedCentre, sphere.GetRadius());
    if (CharacterControl::IsIntersectingCeiling(m_pCharacter, sphere, raised))
    {
        m_dropTargetInvalid = true;
        return;
    }
    if (!IsOkToDropPiece())
    {
        m_dropTargetInvalid = true;
        return;
    }

    // The piece is posed at the target as resting so the box test sees it where it would land;
    // orientation and state are put back afterwards.
    Orientation carried = *pPiece->GetOrientation();
    State carriedState = pPiece->GetState();
    pPiece->SetOrientation(target);
    pPiece->SetState(UNKNOWN);
    if (const HeightServer* pVolume = pPiece->GetCollisionVol())
    {
        if (PieceIntersects(pPiece))
        {
            m_dropTargetInvalid = true;
        }
        else
        {
            // The volume copy and the footprint change only on success; a blocked target keeps the
            // old footprint but marks it invalid, so it is not drawn.
            m_targetVolume = *pVolume;
            m_footprint.SetOrientation(target);
            m_footprint.SetPiece(pPiece);
            m_footprint.SetHeightServer(&m_pCharacter->GetHeightServer());
            m_footprint.BuildList();
        }
    }
    pPiece->SetOrientation(carried);
    pPiece->SetState(carriedState);
}

bool PieceMover::IsOkToDropPiece()
{
    if (!m_carrying)
    {
        return false;
    }
    Takeable* pPiece = GetCurrentPiece();
    // No drop while falling or on a platform.
    if (!m_pCharacter || m_pCharacter->IsFalling() || m_pCharacter->GetPlatform() || !pPiece)
    {
        CantDrop();
        return false;
    }
    const VertexBase centre = m_pCharacter->GetBoundingSphere()->GetCentre();
    const HeightPoly* pGround = m_pCharacter->GetHeightServer().GetHeightPoly(centre.x, centre.y, centre.z);
    // The ground under the sphere's centre must have normal y of at least 0.95, so a slope with
    // normal y 0.9 is refused.
    if (!pGround || pGround->GetB() < LEVEL_GROUND || !AllPieceCornersSupported(pPiece))
    {
        CantDrop();
        return false;
    }
    // Same temporary pose as in UpdatePieceFootprint, so a refused check leaves the carried piece
    // as it was.
    Orientation carried = *pPiece->GetOrientation();
    State carriedState = pPiece->GetState();
    pPiece->SetState(UNKNOWN);
    pPiece->SetOrientation(m_dropTarget);
    bool blocked = PieceIntersects(pPiece);
    pPiece->SetOrientation(carried);
    pPiece->SetState(carriedState);
    if (blocked)
    {
        CantDrop();
        return false;
    }
    return true;
}

bool PieceMover::ActionDropPiece()
{
    if (!IsOkToDropPiece())
    {
        return false;
    }
    Takeable* pPiece = GetCurrentPiece();
    // The piece's pose while carried is where it was taken from, and it is recorded as the start
    // of the move.
    Orientation takenFrom = *pPiece->GetOrientation();
    pPiece->SetState(UNKNOWN);
    // The character is lifted by the piece height plus 0.2 before the piece is placed under it,
    // e.g. at height 1 with a piece 2 high it is set to 3.2, then settles onto the piece.
    m_pCharacter->SetHeight(m_pCharacter->GetHeight() + m_pieceHeight + DROP_CLEARANCE);
    pPiece->SetOrientation(m_dropTarget);
    pPiece->SetState(UNKNOWN);
    RefreshShadows(pPiece);
    m_carrying = false;
    // From now on the dropped piece may turn, until ResetPieceCanRotate is called.
    m_mayRotate = true;
    m_pLastPiecePlaced = pPiece;

    Engine* pEngine = Engine::Instance();
    pEngine->GetEarthquake()->SetActive(QUAKE_TIME, pEngine->GetConfigFloat("quake_severity"));
    StartBursts(*pPiece->GetCollisionVol());
    // The move memory gets the piece id, where it was taken from and where it was dropped.
    Singleton<SingleMoveMemorizer>::Instance()->AddMove(MemMove(pPiece->GetId(), takenFrom, m_dropTarget));
    PlaySound("wav_drop_piece");
    return true;
}

bool PieceMover::ActionRotatePiece()
{
    Takeable* pPiece = GetCurrentPiece();
    if (!m_mayRotate || !pPiece || !m_pCharacter)
    {
        return false;
    }
    // Only a resting piece turns: another carrier may have taken it since.
    if (pPiece->GetState() != UNKNOWN || PieceIntersects(pPiece))
    {
        CantRotate();
        return false;
    }
    const Orientation start = *pPiece->GetOrientation();
    Orientation turned = start;
    bool clear = false;
    // Four quarter turns come back to the start, which was clear.
    for (int turns = 0; turns < 4 && !clear; ++turns)
    {
        // The first clear quarter turn is kept, e.g. a piece at 0 that is blocked at 90 and 180
        // but clear at 270 stops at 270.
        turned.SetYRot(turned.yRot + QUARTER_TURN);
        pPiece->SetOrientation(turned);
        clear = !PieceIntersects(pPiece);
    }
    if (!clear)
    {
        pPiece->SetOrientation(start);
        CantRotate();
        return false;
    }
    RefreshShadows(pPiece);
    // The character is set to the top of the turned volume's box.
    m_pCharacter->SetHeight(pPiece->GetCollisionVol()->GetBoundingBox().ymax);
    m_pLastPiecePlaced = pPiece;
    PlaySound("wav_rotate_piece");
    return true;
}

void PieceMover::DrawTakenPiece()
{
    Takeable* pPiece = GetCurrentPiece();
    if (!m_carrying || !pPiece || !m_pCharacter)
    {
        return;
    }
    // The character's orientation, raised by 2, places the piece; the push and pop keep this
    // transform out of later drawing.
    Orientation above = *m_pCharacter->GetOrientation();
    above.y += CARRY_HEIGHT;
    glPushMatrix();
    above.Draw();
    pPiece->DrawTaken();
    glPopMatrix();
}

void PieceMover::DrawPieceFootprint()
{
    // The bursts draw whether or not a piece is carried, so a drop's bursts play out after the
    // piece is placed.
    for (const SharedPtr<ParticleBurst>& pBurst : m_bursts)
    {
        if (pBurst)
        {
            pBurst->Draw();
        }
    }
    if (m_carrying && !m_dropTargetInvalid && m_pCharacter && !m_pCharacter->IsFalling())
    {
        m_footprint.Draw();
    }
}

void PieceMover::StartBursts(const HeightServer& volume)
{
    const BoundingBox& box = volume.GetBoundingBox();
    const float y = box.ymin + CARRY_HEIGHT;
    // The bottom corners raised by 2, e.g. a box from (0,0,0) to (2,1,3) gives (2,2,3), (0,2,0),
    // (0,2,3) and (2,2,0).
    const VertexBase corners[NUM_BURSTS] = {VertexBase(box.xmax, y, box.zmax), VertexBase(box.xmin, y, box.zmin),
                                            VertexBase(box.xmin, y, box.zmax), VertexBase(box.xmax, y, box.zmin)};
    for (int i = 0; i < NUM_BURSTS; ++i)
    {
        StartBurst(i, corners[i]);
    }
}

void PieceMover::StartBurstsAt(const VertexBase& point)
{
    for (int i = 0; i < NUM_BURSTS; ++i)
    {
        StartBurst(i, point);
    }
}

void PieceMover::StartBurst(int i, const VertexBase& point)
{
    // A slot left null by a failed or missing load is skipped.
    if (m_bursts[i])
    {
        m_bursts[i]->Reset(point);
    }
}

void PieceMover::PlaySound(const char* key)
{
    Engine* pEngine = Engine::Instance();
    // The key names a configuration entry that holds the sound file, played at volume 1.
    pEngine->PlayWav(pEngine->GetConfigValue(key), 1.0f);
}

void RefreshShadows(GameObject* pObject)
{
    Level* pLevel = pObject ? pObject->GetLevel() : 0;
    if (!pLevel)
    {
        return;
    }
    Engine::GameObjectMap& objects = Engine::Instance()->GetGameObjects(pLevel->GetId(), pObject->GetRoomId());
    // Two passes: the first moves every height server onto the changed
    // ground, the second lets each shadow see its neighbours' new ground.
    for (int pass = 0; pass < 2; ++pass)
    {
        for (const auto& entry : objects)
        {
            VisibleGameObject* pVisible = dynamic_cast<VisibleGameObject*>(entry.second.GetPtr());
            if (!pVisible)
            {
                continue;
            }
            if (Orientation* pOrientation = pVisible->GetOrientation())
            {
                // Setting the orientation to a copy of itself makes the object recompute its
                // placement from it.
                pVisible->SetOrientation(Orientation(*pOrientation));
            }
            pVisible->RefreshHeightServer();
            pVisible->RefreshShadow();
            pVisible->DrawShadow();
        }
    }
}

} // namespace Trevalder
