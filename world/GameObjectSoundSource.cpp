/*
 * Counts delta time up to the period, then measures the player's distance to the range centre to
 * decide whether the sound plays and how loud.
 */
#include "world/GameObjectSoundSource.h"

#include "engine/Engine.h"
#include "foundation/File.h"
#include "world/Player.h"

#include <cmath>

namespace Trevalder
{

bool GameObjectSoundSource::Load(File* pFile)
{
    if (!m_range.Load(pFile))
    {
        pFile->ReportError("Failed to load sound source sphere.");
        return false;
    }
    return pFile->ExpectDataLine(&m_soundName, "Expected wav file for sound source.") &&
           pFile->ExpectFloat(&m_period, "Expected sound source period.");
}

void GameObjectSoundSource::Update()
{
    if (GetState() == OUT_OF_PLAY)
    {
        return;
    }
    Engine* pEngine = Engine::Instance();
    m_elapsed += pEngine->GetDeltaTime();
    if (m_elapsed < m_period)
    {
        return;
    }
    // Reset to zero, so time beyond the period is dropped.
    m_elapsed = 0;
    const float squareDistance = SquareDist(pEngine->GetPlayer()->GetOrientation()->GetVertex(), m_range.GetCentre());
    const float radius = m_range.GetRadius();
    // Squares are compared, so the root is taken only when the player is inside. Example: radius
    // 10 and distance 5 give volume 0.5.
    if (squareDistance < radius * radius)
    {
        pEngine->PlayWav(m_soundName, 1.0f - std::sqrt(squareDistance) / radius);
    }
}

} // namespace Trevalder
