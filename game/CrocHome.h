// A home target: the invisible sphere inside a shed that a stupid touches
// to get home.  It does nothing itself, to the player or to anything else:
// the stupids look for it among the objects they meet.
//
// Its record in a level file is the sphere's centre and radius.
#ifndef TREVALDER_CROC_HOME_H
#define TREVALDER_CROC_HOME_H

#include "world/Target.h"

namespace Trevalder
{

class CrocHome : public Target
{
public:
    const char* GetTypeName() const override { return "crochome"; }
    void HandlePlayerCollision(CharacterGameObject*) override {}
    void HandleObjectCollision(GameObject*) override {}
};

} // namespace Trevalder

#endif
