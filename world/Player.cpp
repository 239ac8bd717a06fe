/*
 * Implements the player's loading, its restricted state changes and its fall and touch rules.
 * Piece-support checks and object touches go through two static function pointers that start-up
 * code installs. Both start as do-nothing functions and fall back to them when set to null, so
 * calls through them need no null check.
 */
#include "world/Player.h"

#include "engine/EngineConfig.h"
#include "foundation/File.h"

namespace Trevalder
{

const float Player::HURTING_FALL = 4.0f;

namespace
{
bool NoPieceSupports(Takeable*, Level*, VisibleGameObject*)
{
    return false;
}

void TouchNothing(GameObject*)
{
}
} // namespace

Player::PieceSupportTest Player::s_pieceSupportTest = &NoPieceSupports;
Player::ObjectTouch Player::s_objectTouch = &TouchNothing;

void Player::SetPieceSupportTest(PieceSupportTest test)
{
    s_pieceSupportTest = test ? test : &NoPieceSupports;
}

void Player::SetObjectTouch(ObjectTouch touch)
{
    s_objectTouch = touch ? touch : &TouchNothing;
}

Player::Player()
{
    SetPMCharacter(this);
}

bool Player::Load(const std::string& fileName)
{
    File file;
    if (!file.OpenRead(fileName))
    {
        file.ReportError("Couldn't open player file.");
        return false;
    }
    return Load(&file);
}

bool Player::Load(File* pFile)
{
    // A reload replaces the meshes rather than adding to them.
    ClearMeshes();
    // Stops at the first part that fails, so a bad collision volume leaves the bounding spheres
    // unread and the bounce and bursts unset.
    if (!CharacterGameObject::Load(pFile) || !LoadCollisionVolume(pFile) || !LoadBoundingSpheres(pFile))
    {
        return false;
    }
    SetBounceDampen(ConfigFloat("player_bounce"));
    return LoadExplosion();
}

void Player::SetState(State s)
{
    // Other states are dropped, and asking for the current state does nothing: for example,
    // SetState(DEAD) on a dead player does not run the character's state change again.
    if ((s == UNKNOWN || s == OUT_OF_PLAY || s == DEAD) && s != GetState())
    {
        CharacterGameObject::SetState(s);
    }
}

void Player::Update()
{
    VisibleGameObject::Update();
    UpdatePieceFootprint();
}

void Player::HandleObjectCollision(GameObject* pOther)
{
    const State state = GetState();
    if (state == DEAD || state == FADING || state == OUT_OF_PLAY || state == FROZEN)
    {
        return;
    }
    s_objectTouch(pOther);
}

void Player::FellFromHeight(float height)
{
    // For example, a fall of 3.9 is ignored, while one of 4.0 reaches the character's own fall
    // handling.
    if (height < HURTING_FALL)
    {
        return;
    }
    CharacterGameObject::FellFromHeight(height);
}

bool Player::NotifyPieceTaken(Takeable* pPiece)
{
    // The player passes itself as the object to test; the default test answers false whatever it
    // is given.
    return s_pieceSupportTest(pPiece, GetLevel(), this);
}

} // namespace Trevalder
