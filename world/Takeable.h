// A piece that a character can take, carry, rotate and drop: a crate, for
// instance.  While taken (state 5) its carrier draws it with DrawTaken under
// the carrier's own transform; the piece itself then draws nothing, casts no
// shadow and blocks nothing.  Out of play (state 2) it is neither drawn nor
// blocking.
//
// Its record in a data file is the solid's file name and an orientation
// record; the orientation read is also the one Reset returns the piece to.
// Reading the record does not place the piece: the level builds its sphere
// when it adds it, and SetSolid or SetOrientation build the rest.
#ifndef TREVALDER_TAKEABLE_H
#define TREVALDER_TAKEABLE_H

#include "foundation/Orientation.h"
#include "world/SolidGameObject.h"

namespace Trevalder
{

class Takeable : public SolidGameObject
{
public:
    Takeable() : m_used(false) {}

    // Reads the solid's name and the orientation; false after one report.
    bool Load(File* pFile) override;
    void Draw() override;
    const char* GetTypeName() const override { return "takeable"; }
    void HandlePlayerCollision(CharacterGameObject*) override {}
    void DrawShadow() const override;
    // Null while taken or out of play.
    const HeightServer* GetCollisionVol() const override;

    // What the piece does when used; each kind of piece decides.
    virtual void Use() = 0;
    // Back to the start orientation.
    virtual void Reset();

    // The solid alone, with no transform of its own.
    void DrawTaken();
    void SetStartOrientation(const Orientation& o) { m_startOrientation = o; }
    const Orientation& GetStartOrientation() const { return m_startOrientation; }
    bool IsUsed() const { return m_used; }

protected:
    // Load's work, also handing back the solid's file name.
    bool LoadPiece(File* pFile, std::string* pSolidName);

    bool m_used;
    Orientation m_startOrientation;
};

} // namespace Trevalder

#endif
