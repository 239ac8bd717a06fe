// The earthquake shake of the whole view, and the special recipient at
// RecipientId::EARTHQUAKE that starts one on the engine's earthquake.
//
// While a shake runs, every drawn frame moves the scene by a random offset
// in x and y, each uniform in [-s, s), where s falls linearly from the
// severity to 0 over the duration; the first frame past the duration ends
// the shake and moves nothing.  Time advances only in drawn frames.  The
// engine applies its earthquake at the start of each frame's drawing inside
// a saved model-view matrix, and resets it whenever the state changes.
//
// The offsets come from the C library's generator (rand), shared with every
// other user of it.
#ifndef TREVALDER_EARTHQUAKE_H
#define TREVALDER_EARTHQUAKE_H

#include "world/SpecialRecipient.h"

namespace Trevalder
{

class Earthquake
{
public:
    // The largest offset a shake may ask for; a larger severity is cut to it.
    static const float MAX_SEVERITY;

    Earthquake() { Reset(); }

    // Not active; elapsed and duration 0, severity 1.
    void Reset();
    // Starts (or restarts) a shake.  A duration that is not above 0 gives a
    // shake that ends in the first frame with any time step; the severity is
    // kept within [0, MAX_SEVERITY].
    void SetActive(float duration, float severity);
    bool IsActive() const { return m_active; }
    // One frame of the shake: see above.
    void Draw();

    float GetElapsed() const { return m_elapsed; }
    float GetDuration() const { return m_duration; }
    float GetSeverity() const { return m_severity; }

private:
    float m_elapsed;
    float m_duration;
    bool m_active;
    float m_severity;
};

// Starts a shake on the engine's earthquake for as many seconds as a
// message's code says (from 0 to MAX_DURATION), with severity 1.
class EarthquakeServer : public SpecialRecipient
{
public:
    static const float MAX_DURATION;

    void ReceiveMessage(const Message& message) override;
};

} // namespace Trevalder

#endif
