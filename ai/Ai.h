// The computer-controlled rival: a non-player character that is also a
// crate carrier, registered with the piece notifier so that it hears of
// every crate move.  No level of play makes one; the running state resets
// every rival when a level starts.
//
// Early form: a character and a carrier and nothing more.  It has no goals,
// behaviours, strategies or move finders yet, reads only the character
// record, loads no corner bursts and ignores what it hears.
#ifndef TREVALDER_AI_H
#define TREVALDER_AI_H

#include "world/Npc.h"
#include "world/PieceMover.h"

namespace Trevalder
{

class Ai : public Npc, public PieceMover
{
public:
    Ai();

    const char* GetTypeName() const override { return "ai"; }
};

} // namespace Trevalder

#endif
