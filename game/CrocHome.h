// A home target: the invisible sphere inside a shed that a stupid touches
// to get home.  It does nothing itself, to the player or to anything else:
// the stupids look for it among the objects they meet.
//
// Its record in a level file is the sphere's centre and radius.  Chicks run
// to the nearest home of their room, crocodiles to the farthest.
#ifndef TREVALDER_CROC_HOME_H
#define TREVALDER_CROC_HOME_H

#include "foundation/SharedPtr.h"
#include "foundation/VertexBase.h"
#include "world/Target.h"

namespace Trevalder
{

class Level;

class CrocHome : public Target
{
public:
    const char* GetTypeName() const override { return "crochome"; }
    void HandlePlayerCollision(CharacterGameObject*) override {}
    void HandleObjectCollision(GameObject*) override {}
};

// The croc home of the level's current room chosen by its squared distance
// over the ground from the point: in id order, a home whose distance beats
// the best so far (at first, the starting distance) becomes the best.  Null
// when none beats it, or without a level.
SharedPtr<GameObject> ChooseCrocHome(Level* pLevel, const VertexBase& from, float startSquared,
                                     bool (*beats)(float squared, float best));

} // namespace Trevalder

#endif
