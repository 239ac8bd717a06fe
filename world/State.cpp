#include "world/State.h"

namespace Trevalder
{

// A constant table, so it is ready before any static initialiser runs.
const char* const StateStrings[NUM_STATES] = {
    "unknown/initial", "(not used)", "out of play", "invisible", "visible",
    "taken", "moving", "stationary", "egg show num", "dead",
    "fading", "chase", "near shed", "on ramp", "bonus explode",
    "fight", "hatch", "captured", "run home", "frozen",
    "set", "unset", "just hatched", "decide", "detonate",
    "detonating", "rise from dead", "ai collect", "ai pick up", "ai take",
    "ai rotate", "ai drop", "ai jump down", "ai dump", "ai rotate fail",
    "ai jump fail", "ai run to"};

} // namespace Trevalder
