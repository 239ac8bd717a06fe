// A countdown shown as a bar: the level timer of the running state, and the
// power-up timer of the special recipient at RecipientId::POWER_TIMER.
//
// SetPowerTime starts it full; each Draw counts the remaining time down by
// the engine's frame step, so time passes only in frames that draw the
// gauge.  The bar shrinks towards its left end as the time runs out; for the
// 0.3 seconds after the time is set (or whenever the remaining time is that
// near full) the gauge is drawn up to three text rows lower, rising into
// place.  With no time left it draws nothing and keeps the value 0.
//
// Timer gauge file (versioned text, "powertimer.txt" by default): the gauge
// record (see Guage), then the bar's rectangle: top, left, bottom, right, in
// text cells.
#ifndef TREVALDER_POWER_GUAGE_H
#define TREVALDER_POWER_GUAGE_H

#include "scene/Guage.h"

namespace Trevalder
{

class PowerGuage : public Guage
{
public:
    PowerGuage();

    // Draws the gauge and counts its time down by the frame step.
    void Draw() override;
    // The gauge record, then the bar's rectangle ("Expected foreground
    // position for power guage." when any of the four is missing).
    bool Load(File* pFile) override;

    // Full and remaining time both become t seconds.
    void SetPowerTime(float t);
    // The full time.
    float GetPowerTime() const { return m_fullTime; }
    // Adds time, never beyond the full time.
    void IncreaseTime(float dt);
    float GetRemainingTime() const { return m_remainingTime; }

private:
    float m_foregroundTop;
    float m_foregroundLeft;
    float m_foregroundBottom;
    float m_foregroundRight;
    float m_remainingTime;
    float m_fullTime;
};

} // namespace Trevalder

#endif
