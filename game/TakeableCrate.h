// The crate: the building piece that the player takes, carries, rotates and
// drops to make walls and ramps for the stupids.  It rests in state 0 and is
// carried in state 5.
//
// A crate draws no shadow of its own and does nothing as the frame updates.
// Its own height server holds the room's geometry around it and the
// collision volumes of the crates that touch or nearly touch it (within one
// unit); characters gather a crate's volume the same way, only when that
// near.
//
// Its record in a level file is a solid file name, which also becomes its
// type (generated crates have none), and an orientation record.
#ifndef TREVALDER_TAKEABLE_CRATE_H
#define TREVALDER_TAKEABLE_CRATE_H

#include "world/Takeable.h"

#include <string>

namespace Trevalder
{

class TakeableCrate : public Takeable
{
public:
    // Reads the record and makes its shadow's caster this crate; false
    // after one report.
    bool Load(File* pFile) override;
    const char* GetTypeName() const override { return "crate"; }
    void Update() override {}
    void DrawShadow() const override {}
    // The collision volume rebuilt, the own height server refreshed as any
    // visible object's, then the nearby crates' volumes added to it.
    void RefreshHeightServer() override;
    // Null unless the crate rests or is otherwise in play (not state 2 or
    // 5) and its sphere, grown by 1.0, meets the given one.
    const HeightServer* GetCollisionVolNear(const BoundingSphere& sphere) const override;
    // Keeps the shadow it has, as cast by this crate.
    void CreateShadow() override;
    // Puts the crate where the player stands, lifts the player onto it and
    // marks the crate used, when the player is on no moving platform and the
    // crate has walkable ground under it.  Nothing in the game calls it:
    // carrying drops crates.
    void Use() override;

    // The crate's solid file name from a level file; empty when generated.
    std::string GetType() const { return m_type; }

private:
    std::string m_type;
};

} // namespace Trevalder

#endif
