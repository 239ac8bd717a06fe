/*
 * Runs the game clock and derives the sky and outdoor light from it. Init loads the light, models
 * and billboards and reads the config. Each frame, Update advances the hour and recomputes the
 * daylight, the sun direction and the sun, sparkle and moon positions. DrawSkybox, DrawLight,
 * GetAmbient and the visibility tests only read that state, so they show the hour of the last
 * Update.
 */
#include "scene/DayNightSky.h"

#include "engine/Engine.h"
#include "scene/SolidComponent.h"

#include <GL/gl.h>

#include <cmath>

namespace Trevalder
{

namespace
{

const double SKY_PI = 3.14159265359; // pi as every conversion of the game takes it

// Loads the solid named by the config value; the result is null when loading fails, and Init
// treats that as failure.
SharedPtr<SolidComponent> LoadNamed(Engine* pEngine, const char* key)
{
    return SolidComponent::LoadSolid(pEngine->GetConfigValue(key));
}

} // namespace

// These values apply only until Init reads the configured ones.
DayNightSky::DayNightSky()
    : m_hour(11.0f), m_rate(1.0f), m_dawnBegin(5), m_dawnEnd(7), m_duskBegin(17), m_duskEnd(21),
      m_sparkleBegin(6), m_sparkleEnd(18), m_daylight(1), m_sunDirX(0), m_sunDirY(0), m_nightLevel(0.7f),
      m_dayLevel(0.8f)
{
}

bool DayNightSky::Init()
{
    Engine* pEngine = Engine::Instance();
    // The load result is not checked, so a bad file does not stop Init.
    m_light.Load("normal.lite"); // a bad file is reported; the light keeps its defaults
    m_pSun = LoadNamed(pEngine, "sun");
    if (!m_pSun)
    {
        return false;
    }
    m_pMoon = LoadNamed(pEngine, "moon");
    if (!m_pMoon)
    {
        return false;
    }
    if (!m_sparkle.Load(pEngine->GetConfigValue("sun_sparkle")))
    {
        return false;
    }
    if (!m_shootingStar.Load(pEngine->GetConfigValue("shooting_star")))
    {
        return false;
    }
    m_pDayBox = LoadNamed(pEngine, "day_box");
    if (!m_pDayBox)
    {
        return false;
    }
    m_pNightBox = LoadNamed(pEngine, "night_box");
    if (!m_pNightBox)
    {
        return false;
    }
    // The config values are read only after every asset has loaded, so a failed Init keeps the
    // constructor defaults.
    m_rate = pEngine->GetConfigFloat("game_hours_per_sec");
    m_dawnBegin = pEngine->GetConfigFloat("dawn_begin");
    m_dawnEnd = pEngine->GetConfigFloat("dawn_end");
    m_duskBegin = pEngine->GetConfigFloat("dusk_begin");
    m_duskEnd = pEngine->GetConfigFloat("dusk_end");
    m_sparkleBegin = pEngine->GetConfigFloat("sparkle_begin");
    m_sparkleEnd = pEngine->GetConfigFloat("sparkle_end");
    m_dayLevel = pEngine->GetConfigFloat("day_lightlevel");
    m_nightLevel = pEngine->GetConfigFloat("night_lightlevel");
    return true;
}

void DayNightSky::Update()
{
    // The clock wraps into 0 <= hour < 24 whatever the step (a long or
    // negative step, or a fast clock).
    double hour = std::fmod(static_cast<double>(m_hour) + m_rate * Engine::Instance()->GetDeltaTime(), 24.0);
    if (hour < 0)
    {
        hour += 24.0;
    }
    m_hour = static_cast<float>(hour);
    // A double just below 24 can round up to 24.0f.
    if (!(m_hour < 24.0f) || !(m_hour >= 0.0f)) // rounding to float, or not a number
    {
        m_hour = 0;
    }
    ComputeDaylight();

    // At hour 0 the direction is (0, -1) and the sun sits at (0, -500, 0). At hour 6 the angle is
    // pi/2, giving direction (-1, 0) and the sun at (-400, -100, 0).
    const double angle = m_hour / 24.0 * SKY_PI * 2;
    m_sunDirX = static_cast<float>(-std::sin(angle));
    m_sunDirY = static_cast<float>(-std::cos(angle));
    m_sunPos = VertexBase(400 * m_sunDirX, 400 * m_sunDirY - 100, 0);
    m_sparklePos = VertexBase(350 * m_sunDirX, 350 * m_sunDirY - 100, 0);
    // The moon moves in the y-z plane with its height opposite to the sun's; at midnight, sunDirY
    // -1 puts it at y 300.
    m_moonPos = VertexBase(0, -400 * m_sunDirY - 100, 400 * m_sunDirX);
}

void DayNightSky::ComputeDaylight()
{
    // Dawn is tested first, so where the windows overlap, dawn wins. With dawn 5 to 7, hour 6
    // gives 0.5.
    m_daylight = 1;
    if (m_dawnBegin <= m_hour && m_hour <= m_dawnEnd)
    {
        // A dawn of no length is already day at its hour.
        m_daylight = m_dawnEnd > m_dawnBegin ? (m_hour - m_dawnBegin) / (m_dawnEnd - m_dawnBegin) : 1;
    }
    else if (m_duskBegin <= m_hour && m_hour <= m_duskEnd)
    {
        // A dusk of no length is already night at its hour.
        m_daylight = m_duskEnd > m_duskBegin ? (m_duskEnd - m_hour) / (m_duskEnd - m_duskBegin) : 0;
    }
    else if (m_hour > m_duskEnd || m_hour < m_dawnBegin)
    {
        m_daylight = 0;
    }
}

bool DayNightSky::IsSparkleVisible() const
{
    return m_sparkleBegin <= m_hour && m_hour <= m_sparkleEnd;
}

bool DayNightSky::IsSunVisible() const
{
    return m_dawnBegin <= m_hour && m_hour <= m_duskEnd;
}

bool DayNightSky::IsMoonVisible() const
{
    // With dawn begin 5 and dusk end 21 this reads hour <= 7 and hour <= 19, so the moon shows
    // from 0:00 to 7:00.
    return m_hour <= m_dawnBegin + 2 && m_hour <= m_duskEnd - 2;
}

void DayNightSky::GetAmbient(float rgba[4]) const
{
    float m = m_nightLevel;
    if (IsSunVisible())
    {
        // A linear mix; daylight 0.5 with levels 0.7 and 0.8 gives 0.75.
        m = m_nightLevel + m_daylight * (m_dayLevel - m_nightLevel);
    }
    rgba[0] = m;
    rgba[1] = m;
    rgba[2] = m_dayLevel; // the blue is always the day level
    rgba[3] = 1;
}

void DayNightSky::DrawSkybox()
{
    // The attribute push brings lighting, fog and depth testing back afterwards.
    glPushAttrib(GL_DEPTH_BUFFER_BIT | GL_FOG_BIT | GL_LIGHTING_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_FOG);
    glDisable(GL_DEPTH_TEST);
    if (m_pDayBox)
    {
        m_pDayBox->Draw();
    }
    // In full daylight the night box is skipped; otherwise its alpha rises as the daylight falls.
    if (m_daylight < 1 && m_pNightBox)
    {
        Engine* pEngine = Engine::Instance();
        pEngine->PushColour(1, 1, 1, 1 - m_daylight);
        m_pNightBox->Draw();
        pEngine->PopColour();
    }
    glPopAttrib();
}

void DayNightSky::DrawLight()
{
    glPushAttrib(GL_FOG_BIT);
    glDisable(GL_FOG);
    // Using |sunDirY| + 1 keeps the light's y at 1 or more, whichever side of the horizon the sun
    // is on.
    m_light.SetPosition(m_sunDirX + 1, std::fabs(m_sunDirY) + 1, 0);
    if (IsSunVisible())
    {
        Engine* pEngine = Engine::Instance();
        // The sun turns red towards dawn and dusk.
        pEngine->PushColour(1, m_daylight, m_daylight, 1);
        if (m_pSun)
        {
            glPushMatrix();
            glTranslatef(m_sunPos.x, m_sunPos.y, m_sunPos.z);
            m_pSun->Draw();
            glPopMatrix();
        }
        if (IsSparkleVisible() && m_sparkle.GetTexture())
        {
            glPushMatrix();
            glTranslatef(m_sparklePos.x, m_sparklePos.y, m_sparklePos.z);
            // The sparkle turns about z by the hour's value in degrees.
            glRotatef(m_hour, 0, 0, 1);
            m_sparkle.Draw();
            glPopMatrix();
        }
        pEngine->PopColour();
    }
    if (IsMoonVisible() && m_pMoon)
    {
        glPushMatrix();
        glTranslatef(m_moonPos.x, m_moonPos.y, m_moonPos.z);
        m_pMoon->Draw();
        glPopMatrix();
    }
    float ambient[4];
    GetAmbient(ambient);
    // The ambient colour is set again on every draw, so it follows the current hour.
    m_light.SetGlobalAmbient(ambient[0], ambient[1], ambient[2], ambient[3]);
    m_light.DrawLight();
    glPopAttrib();
}

} // namespace Trevalder
