// The shared object states.
//
// Game objects, special recipients and characters all take one of these 37
// values; a message's code lives in the same value space, and by default a
// recipient takes the code of a message it receives as its new state.
// StateStrings gives each value its display name for diagnostics.
//
// The enumeration is int-sized and takes every int: a recipient keeps any
// code it receives as its state (the characters' private codes lie above
// 10000), and a value outside a plain enumeration's range would be
// undefined.
#ifndef TREVALDER_STATE_H
#define TREVALDER_STATE_H

namespace Trevalder
{

enum State : int
{
    UNKNOWN = 0,
    NOT_USED = 1,
    OUT_OF_PLAY = 2,
    INVISIBLE = 3,
    VISIBLE = 4,
    TAKEN = 5,
    MOVING = 6,
    STATIONARY = 7,
    EGG_SHOW_NUM = 8,
    DEAD = 9,
    FADING = 10,
    CHASE = 11,
    NEAR_SHED = 12,
    ON_RAMP = 13,
    BONUS_EXPLODE = 14,
    FIGHT = 15,
    HATCH = 16,
    CAPTURED = 17,
    RUN_HOME = 18,
    FROZEN = 19,
    SET = 20,
    UNSET = 21,
    JUST_HATCHED = 22,
    DECIDE = 23,
    DETONATE = 24,
    DETONATING = 25,
    RISE_FROM_DEAD = 26,
    AI_COLLECT = 27,
    AI_PICK_UP = 28,
    AI_TAKE = 29,
    AI_ROTATE = 30,
    AI_DROP = 31,
    AI_JUMP_DOWN = 32,
    AI_DUMP = 33,
    AI_ROTATE_FAIL = 34,
    AI_JUMP_FAIL = 35,
    AI_RUN_TO = 36
};

// The number of states, and of entries in StateStrings.
const int NUM_STATES = 37;

// Display names indexed by state value; exactly NUM_STATES entries.
extern const char* const StateStrings[NUM_STATES];

} // namespace Trevalder

#endif
