// The game clock of outdoor rooms, with the sky boxes, sun, moon and the
// outdoor light that follow from it.
//
// Stand-in until the sky is built: the clock stands still, nothing is drawn,
// and Init says the sky is not built yet and fails.
#ifndef TREVALDER_DAY_NIGHT_SKY_H
#define TREVALDER_DAY_NIGHT_SKY_H

#include "foundation/ReportError.h"

namespace Trevalder
{

class DayNightSky
{
public:
    DayNightSky() : m_hour(11.0f) {}
    bool Init()
    {
        ReportError("The sky is not built yet.");
        return false;
    }
    void Update() {}
    void DrawSkybox() {}
    void DrawLight() {}
    bool IsSparkleVisible() const { return false; }
    // The game clock in hours, 0 to 24.
    void SetHour(float hour) { m_hour = hour; }
    float GetHour() const { return m_hour; }

private:
    float m_hour;
};

} // namespace Trevalder

#endif
