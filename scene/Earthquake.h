// The earthquake shake of the whole view, and the special recipient at id
// -772 that starts one on the engine's earthquake.
//
// Stand-in until the shake is built: a started shake is remembered but the
// view never moves.
#ifndef TREVALDER_EARTHQUAKE_H
#define TREVALDER_EARTHQUAKE_H

#include "world/SpecialRecipient.h"

namespace Trevalder
{

class Earthquake
{
public:
    Earthquake() { Reset(); }
    void Reset()
    {
        m_elapsed = 0;
        m_duration = 0;
        m_active = false;
        m_severity = 1.0f;
    }
    void SetActive(float duration, float severity)
    {
        m_duration = duration;
        m_severity = severity;
        m_active = true;
        m_elapsed = 0;
    }
    bool IsActive() const { return m_active; }
    void Draw() {}

private:
    float m_elapsed;
    float m_duration;
    bool m_active;
    float m_severity;
};

class EarthquakeServer : public SpecialRecipient
{
public:
    void ReceiveMessage(const Message&) override {}
};

} // namespace Trevalder

#endif
