// The player: the one character the user steers, held by the engine and the
// recipient of messages to id 0.  It is its own crate carrier.
//
// Player file (versioned text file, from the archive when it is open): the
// meshes, the collision volume and the bounding spheres of a character.
// Loading then takes the bounce damping from "player_bounce" (the player
// hardly bounces) and prepares the carrier's bursts, whose result is the
// load's.
//
// It takes only the states 0, 2 (out of play) and 9 (dead); missiles never
// hurt it, and a fall hurts only from 4.0 high.
#ifndef TREVALDER_PLAYER_H
#define TREVALDER_PLAYER_H

#include "world/CharacterGameObject.h"
#include "world/PieceMover.h"

#include <string>

namespace Trevalder
{

class Level;
class Missile;
class Takeable;

class Player : public CharacterGameObject, public PieceMover
{
public:
    // A fall this high or higher hurts the player.
    static const float HURTING_FALL;

    // Whether the character rests in the space right above the piece, asked
    // of the running state's navigation graph.
    typedef bool (*PieceSupportTest)(Takeable* pPiece, Level* pLevel, VisibleGameObject* pObject);
    // Installed by the running state's base at start-up; until then (and
    // after null) no piece supports anyone.
    static void SetPieceSupportTest(PieceSupportTest test);

    // What the player's touch does to an object of its room: the game's
    // content decides (a chick is saved).  Installed at start-up; until then
    // (and after null) a touch does nothing.
    typedef void (*ObjectTouch)(GameObject* pOther);
    static void SetObjectTouch(ObjectTouch touch);

    Player();

    // Opens the player file and reads it; false after "Couldn't open player
    // file." when it cannot be opened.
    bool Load(const std::string& fileName);
    bool Load(File* pFile) override;
    void SetState(State s) override;
    // The visible object's update, then the carried crate's footprint.
    void Update() override;
    // The object touch, unless the player is dead, fading, out of play or
    // frozen.
    void HandleObjectCollision(GameObject* pOther) override;
    bool HandleMissileCollision(const Missile&) override { return true; }
    void FellFromHeight(float height) override;

    // The player's own notifications; the carrier's two-argument ones stay.
    using PieceMover::NotifyPieceDropped;
    using PieceMover::NotifyPieceRotated;
    using PieceMover::NotifyPieceTaken;
    virtual bool NotifyPieceTaken(Takeable* pPiece);
    virtual void NotifyPieceDropped(Takeable*) {}
    virtual void NotifyPieceRotated(Takeable*) {}

private:
    static PieceSupportTest s_pieceSupportTest;
    static ObjectTouch s_objectTouch;
};

} // namespace Trevalder

#endif
