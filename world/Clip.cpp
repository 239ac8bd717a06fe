/*
 * Keeps a clip's time window: Start zeroes the elapsed time, Update adds the engine's frame step,
 * and IsActive tests the elapsed time against the window.
 */
#include "world/Clip.h"

#include "engine/Engine.h"

namespace Trevalder
{

Clip::Clip() : m_startTime(0), m_endTime(0), m_elapsedTime(0)
{
}

Clip::~Clip()
{
}

bool Clip::IsActive()
{
    // With start 0 and end 5, the clip is active from 0 up to, but not including, 5.
    return m_startTime <= m_elapsedTime && m_elapsedTime < m_endTime;
}

void Clip::Start()
{
    m_elapsedTime = 0;
}

void Clip::Stop()
{
    Engine::Instance()->FinishCutScene();
}

void Clip::Update()
{
    m_elapsedTime += Engine::Instance()->GetDeltaTime();
}

} // namespace Trevalder
