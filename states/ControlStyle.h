// A control style: how the pad drives the player in the running state.  The
// running state holds one style at a time, hands it each pad operation
// before its camera gets the same one, and calls its Update every frame,
// its Draw before the scene is drawn, and its Reset when it installs the
// style and at every new level.
//
// Every operation does nothing here, so a style overrides only what it
// uses.  DoAction is the action button: it takes, drops or rotates a crate,
// whichever the player's piece mover offers, and announces the move through
// the piece notifier.
#ifndef TREVALDER_CONTROL_STYLE_H
#define TREVALDER_CONTROL_STYLE_H

#include "engine/Pad.h"
#include "foundation/SharedPtr.h"

namespace Trevalder
{

class EngineRunning;
class Player;

class ControlStyle : public Shareable
{
public:
    ~ControlStyle() override {}

    // The pad (engine/Pad.h), ignored.
    TREVALDER_PAD_IGNORED
    // The pointer in window pixels, y from the top.
    virtual void MousePos(int, int) {}
    // The left button down (true) or up, with the modifiers held then.
    virtual void MouseButton(bool, bool, bool) {}

    virtual void Update() {}
    virtual void Reset() {}
    virtual void Draw() {}

    // The running state.  The answer is kept once found; while none is
    // registered every call asks the engine again.
    static EngineRunning* ER();

    // On press, the action the player's piece mover offers (take, drop or
    // rotate); a release does nothing.  Each move that happens is announced:
    // a take as taken, a drop as dropped (and the crate marked used in the
    // mover's group), a rotation as taken at the old orientation and then
    // dropped at the new one.  A refused action announces nothing.
    void DoAction(bool pressed);

protected:
    static Player* GetPlayer();
};

} // namespace Trevalder

#endif
