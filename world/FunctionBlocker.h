// "blocker": a one-way slide.  The record gives a before orientation, an
// after orientation and a duration in seconds; the whole orientation moves
// linearly from before to after over the duration and then rests at after
// until the clock is set back.  A duration of 0 or less (a malformed record)
// rests at after at once instead of dividing by it.
#ifndef TREVALDER_FUNCTION_BLOCKER_H
#define TREVALDER_FUNCTION_BLOCKER_H

#include "foundation/Orientation.h"
#include "world/Function.h"

#include <string>

namespace Trevalder
{

class FunctionBlocker : public Function
{
public:
    static const std::string Name; // "blocker"

    FunctionBlocker() : m_duration(0) {}

    bool Load(File* pFile) override;
    void Recalc(Orientation* pO) override;

private:
    Orientation m_before;
    Orientation m_after;
    float m_duration;
};

} // namespace Trevalder

#endif
