// A message recipient outside every level, addressed through the fixed
// negative id under which the engine holds it.  The engine draws, updates
// and loads every special recipient whatever state is current; the defaults
// do nothing and Load() succeeds.  The recipient's own id stays 0.
#ifndef TREVALDER_SPECIAL_RECIPIENT_H
#define TREVALDER_SPECIAL_RECIPIENT_H

#include "world/MessageRecipient.h"

namespace Trevalder
{

class SpecialRecipient : public MessageRecipient
{
public:
    using MessageRecipient::Load;

    virtual void Draw() {}
    virtual void Update() {}
    virtual void DrawOverlays() {}
    virtual bool Load() { return true; }
};

} // namespace Trevalder

#endif
