// The chicks a capturer carries, in the order they were captured.  Freeing
// them sends each off just hatched in a random direction at
// "chick_hatch_fwd_vel", to take part again ("chick capturable") two
// seconds later.  The holder shares its chicks, so a chick it holds stays
// valid even when a new brood replaces it in the engine.
#ifndef TREVALDER_CHICK_HOLDER_H
#define TREVALDER_CHICK_HOLDER_H

#include "foundation/SharedPtr.h"

#include <vector>

namespace Trevalder
{

class Chick;

class ChickHolder
{
public:
    ChickHolder();
    ~ChickHolder();

    // Captures the chick (state CAPTURED), unless it is captured already.
    void CaptureChick(Chick* pChick);
    // Forgets the chick.
    void ClearChick(Chick* pChick);
    // Lets every chick go, then holds none.
    void FreeChicks();
    bool HasChicks() const { return !m_chicks.empty(); }
    void Reset();

    // Kept for the capturer; no operation gives the chicks a height.
    void SetBaseHeight(float height) { m_baseHeight = height; }
    float GetBaseHeight() const { return m_baseHeight; }
    const std::vector<SharedPtr<Chick>>& GetChicks() const { return m_chicks; }

private:
    std::vector<SharedPtr<Chick>> m_chicks;
    float m_baseHeight;
};

} // namespace Trevalder

#endif
