// Taking, carrying, rotating and dropping crates, shared by the player and
// the rival.  The carrier sets itself as the mover's character right after
// construction.
//
// A mover takes a resting piece (state 0) within reach, carries it (state
// 5) drawn two units above the character, marks where it would land (the
// footprint, re-evaluated only when the character reaches another grid cell
// or quarter heading, or after a failed evaluation), drops it at the
// character's position snapped to the unit grid and lifts the character on
// top of it, and may then turn the piece just dropped by quarter turns until
// the character moves.  Every drop goes into the move memory; take, drop and
// turn refresh the shadows of the room and burst particles at the piece's
// corners ("piece_particle", "piece_num_particles"); the bursts are made by
// the maker game/ installs (engine/ParticleBurst.h), and without it a mover
// has none.
//
// The mover decides nothing about input and announces nothing: a control
// style asks GetCurrentAction, performs that action and tells the piece
// notifier, which updates the navigation graph and calls the notifications
// of every registered mover (true for the one that acted).  They do nothing
// here.  A destroyed mover tells the end notice the notifier installs at
// start-up, and so leaves the notifier.
//
// A mover holds the group it builds with (world/PieceMoverGroup.h); the
// rival's cooperation group makes itself a mover's group when it joins, and
// is read back with CooperationGroup::Of.
//
// The box tests of a piece (does it meet the scene or another piece, does
// another piece rest on it, are its corners supported) belong to the running
// state's base, which installs them at start-up; until then nothing meets or
// rests on anything.
#ifndef TREVALDER_PIECE_MOVER_H
#define TREVALDER_PIECE_MOVER_H

#include "engine/ParticleBurst.h"
#include "foundation/Orientation.h"
#include "foundation/SharedPtr.h"
#include "world/HeightServer.h"
#include "world/PieceFootprint.h"
#include "world/PieceMoverGroup.h"

namespace Trevalder
{

class CharacterGameObject;
class GameObject;
class Level;
class Takeable;

class PieceMover
{
public:
    static const int NUM_BURSTS = 4;

    // What the action button would do now.
    enum Action
    {
        ACTION_NONE = 0,
        ACTION_DROP = 1,
        ACTION_TAKE = 2,
        ACTION_ROTATE = 3
    };

    // The running state's tests of a piece's collision box in a level.
    struct BoxTests
    {
        bool (*pieceIntersects)(Takeable* pPiece, Level* pLevel);
        bool (*pieceSupportsOthers)(Takeable* pPiece, Level* pLevel);
        bool (*allPieceCornersSupported)(Takeable* pPiece, Level* pLevel);
    };
    // Installed by the running state's base; a null test falls back to
    // nothing meeting or resting on anything.
    static void SetBoxTests(const BoxTests& tests);

    // Told of a mover's end as its destructor starts, so that nothing that
    // still lists the mover reaches it afterwards.  The piece notifier
    // installs it at start-up; null leaves a mover to end untold.
    typedef void (*EndNotice)(PieceMover* pMover);
    static void SetEndNotice(EndNotice notice);

    PieceMover();
    virtual ~PieceMover();

    virtual void NotifyPieceTaken(Takeable*, bool) {}
    virtual void NotifyPieceDropped(Takeable*, bool) {}
    virtual void NotifyPieceRotated(Takeable*, bool) {}

    void SetPMCharacter(CharacterGameObject* pCharacter) { m_pCharacter = pCharacter; }
    CharacterGameObject* GetPMCharacter() { return m_pCharacter; }

    bool IsCarryingPiece() const { return m_carrying; }
    // The piece last taken, still after it was dropped (the one a turn
    // turns); null when there is none or it is not a takeable.
    Takeable* GetCurrentPiece() const;
    Takeable* GetLastPiecePlaced() const { return m_pLastPiecePlaced; }
    // The group the mover builds with, kept alive while the mover holds it;
    // null for none.
    PieceMoverGroup* GetCooperationGroup() const { return m_pCooperationGroup.GetPtr(); }
    void SetCooperationGroup(PieceMoverGroup* pGroup);

    // Back to idle: not carrying, no turn, no last piece.  A piece still
    // carried goes back to rest where it was taken from, unless the engine
    // holds it no more (its level has been replaced).
    void ResetPieceMover();
    // The piece last dropped may no longer be turned (the character moved).
    void ResetPieceCanRotate() { m_mayRotate = false; }
    bool MayRotate() const { return m_mayRotate; }

    // The particle solid and count from the configuration; false after
    // "Bad particle name for piece." when the solid cannot be loaded, and
    // false without a message when the count is 0, and false after
    // "Bad piece_num_particles." for a count no burst holds.  A second call
    // makes the bursts afresh.  Without a burst maker the same is read and
    // reported, and the mover keeps no bursts.
    bool LoadExplosion();
    // Burst i of NUM_BURSTS; null before a load, or without a burst maker.
    const ParticleBurst* GetBurst(int i) const { return m_bursts[i].GetPtr(); }
    // Starts the four bursts together at one point.
    void StartBurstsAt(const VertexBase& point);

    Action GetCurrentAction();
    // Each is true when the action happened; a refused action changes
    // nothing.  The explicit take does not need the piece within reach.
    bool ActionTakePiece();
    bool ActionTakePiece(Takeable* pPiece);
    bool ActionDropPiece();
    bool ActionRotatePiece();
    // Whether the carried piece may be dropped at the drop target now.
    bool IsOkToDropPiece();

    // Re-evaluates where a carried piece would land (every frame, from the
    // carrier's update).
    void UpdatePieceFootprint();
    // The carried piece, two units above the character.
    void DrawTakenPiece();
    // The corner bursts, then the footprint while a valid target is marked
    // and the character stands.
    void DrawPieceFootprint();

    // The piece a take would take now: the first resting takeable of the
    // character's room, by id, that touches the character, is not stood on
    // and carries no other piece.
    Takeable* DecideTakeablePiece();
    // Whether the character stands on the piece: the ground under it within
    // 0.9 of its feet is the same plane in its own height server and in the
    // piece's collision volume.
    bool CharacterIsOnPiece(Takeable* pPiece);

    // The running state's box tests in the character's level.
    bool PieceIntersects(Takeable* pPiece);
    bool PieceSupportsOthers(Takeable* pPiece);
    bool AllPieceCornersSupported(Takeable* pPiece);

    // Called when a drop test or a turn fails; CantTake never is.  They do
    // nothing.
    void CantDrop() {}
    void CantRotate() {}
    void CantTake() {}

    // The last evaluation of the drop target.
    const Orientation& GetDropTarget() const { return m_dropTarget; }
    bool IsDropTargetInvalid() const { return m_dropTargetInvalid; }
    const HeightServer& GetTargetVolume() const { return m_targetVolume; }
    const PieceFootprint& GetFootprint() const { return m_footprint; }
    float GetPieceHeight() const { return m_pieceHeight; }

private:
    PieceMover(const PieceMover&);
    PieceMover& operator=(const PieceMover&);

    // Steps 2 to 7 of a take, after every refusal was checked.
    void TakePiece(Takeable* pPiece);
    // Whether the character may take the piece at all.
    bool MayTake(Takeable* pPiece);
    // The bursts at the four bottom corners of the piece's volume, 2 up.
    void StartBursts(const HeightServer& volume);
    // Starts burst i at the point, when the mover has it.
    void StartBurst(int i, const VertexBase& point);
    void PlaySound(const char* key);

    CharacterGameObject* m_pCharacter;
    bool m_mayRotate;
    SharedPtr<GameObject> m_pCurrentPiece;
    Takeable* m_pLastPiecePlaced;
    bool m_carrying;
    Orientation m_dropTarget;
    HeightServer m_targetVolume;
    PieceFootprint m_footprint;
    bool m_dropTargetInvalid;
    float m_pieceHeight;
    SharedPtr<ParticleBurst> m_bursts[NUM_BURSTS];
    SharedPtr<PieceMoverGroup> m_pCooperationGroup;

    static BoxTests s_boxTests;
    static EndNotice s_endNotice;
    static const bool s_startRegistered;
};

// Every visible object of the object's room recomputes its placement, its
// height server and its shadow against the changed ground, in two passes.
void RefreshShadows(GameObject* pObject);

} // namespace Trevalder

#endif
