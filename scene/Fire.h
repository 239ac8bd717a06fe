// A fire: an upright billboard drawn additively with the animated fire
// texture ("fire32.bmp" with the alpha "fire32_a.bmp"), bright and opaque
// where the heat is high and invisible where it is 0.  All fires share the
// one cached fire texture and the fire effect's tick timer.
//
// Fire file ("fire", versioned text data file): version, size.
#ifndef TREVALDER_FIRE_H
#define TREVALDER_FIRE_H

#include "scene/BillBoard.h"
#include "scene/TextureModifier.h"

namespace Trevalder
{

class Fire : public BillBoard
{
public:
    Fire();

    SharedPtr<SolidComponent> Clone() const override;
    // One frame of the fire animation, then the billboard, added to what lies
    // behind it.
    void Draw() override;
    bool Load(const std::string& fileName) override;
    using BillBoard::Load;

private:
    TextureModFire m_fire;
};

} // namespace Trevalder

#endif
