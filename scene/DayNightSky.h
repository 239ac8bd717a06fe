// The game clock of outdoor rooms, and the sky and light that follow from
// it: a day sky box overlaid by a night sky box as the light fades, a sun
// on a circle with a turning sparkle, a moon on a second circle, and the
// outdoor light, whose direction follows the sun and whose ambient level
// mixes between the night and the day level over dawn and dusk.
//
// The clock runs at "game_hours_per_sec" game hours per second of engine
// time and always stays within 0 <= hour < 24, whatever the step.  Daylight
// is 0 by night and 1 by day, and runs linearly over the dawn and dusk
// windows; a window of no length switches at once.  With the defaults a day
// lasts 240 seconds of play, the sun is highest at noon at (0, 300, 0), and
// the moon shows from 0:00 to 7:00.
//
// Init loads, in this order, "normal.lite" (a bad lighting file is reported
// but keeps the default light), the sun, the moon, the sparkle, the shooting
// star (loaded, never drawn), the day box and the night box, failing at the
// first that cannot be loaded; then it reads the configured times and light
// levels.
#ifndef TREVALDER_DAY_NIGHT_SKY_H
#define TREVALDER_DAY_NIGHT_SKY_H

#include "foundation/SharedPtr.h"
#include "foundation/VertexBase.h"
#include "scene/BillBoard.h"
#include "world/Lighting.h"

namespace Trevalder
{

class SolidComponent;

class DayNightSky
{
public:
    DayNightSky();

    bool Init();
    // Advances the clock by the engine's frame step and recomputes the
    // daylight, the sun's direction and the positions of sun, sparkle and
    // moon.
    void Update();
    // The day box, then the night box over it in the colour (1, 1, 1,
    // 1 - daylight); lighting, fog and depth testing off.
    void DrawSkybox();
    // Sun, sparkle and moon where they show, then the outdoor light.
    void DrawLight();

    bool IsSparkleVisible() const;
    // The sun is drawn from dawn begin to dusk end; the moon until two hours
    // after dawn begin (and not after two hours before dusk end).
    bool IsSunVisible() const;
    bool IsMoonVisible() const;

    // The game clock in hours, 0 to 24 (every new game sets it).
    void SetHour(float hour) { m_hour = hour; }
    float GetHour() const { return m_hour; }

    float GetDaylight() const { return m_daylight; }
    float GetSunDirectionX() const { return m_sunDirX; }
    float GetSunDirectionY() const { return m_sunDirY; }
    const VertexBase& GetSunPosition() const { return m_sunPos; }
    const VertexBase& GetSparklePosition() const { return m_sparklePos; }
    const VertexBase& GetMoonPosition() const { return m_moonPos; }
    // The global ambient colour DrawLight applies at the current hour.
    void GetAmbient(float rgba[4]) const;
    const Lighting& GetLight() const { return m_light; }
    const BillBoard& GetShootingStar() const { return m_shootingStar; }

private:
    DayNightSky(const DayNightSky&);
    DayNightSky& operator=(const DayNightSky&);

    void ComputeDaylight();

    float m_hour;
    float m_rate;
    float m_dawnBegin;
    float m_dawnEnd;
    float m_duskBegin;
    float m_duskEnd;
    float m_sparkleBegin;
    float m_sparkleEnd;
    float m_daylight;
    Lighting m_light;
    SharedPtr<SolidComponent> m_pSun;
    SharedPtr<SolidComponent> m_pMoon;
    BillBoard m_sparkle;
    BillBoard m_shootingStar;
    SharedPtr<SolidComponent> m_pDayBox;
    SharedPtr<SolidComponent> m_pNightBox;
    float m_sunDirX;
    float m_sunDirY;
    VertexBase m_sunPos;
    VertexBase m_sparklePos;
    VertexBase m_moonPos;
    float m_nightLevel;
    float m_dayLevel;
};

} // namespace Trevalder

#endif
