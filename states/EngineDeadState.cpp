/*
 * Implements the dead state. Load reads its solid, song and display time. SetActive sets the
 * camera and the letterbox, and Initialise restarts the count and the song. Each Draw advances the
 * count, holds the player still and has the running state draw the level.
 */
#include "states/EngineDeadState.h"

#include "engine/Engine.h"
#include "engine/StateRegistration.h"
#include "states/EngineRunning.h"
#include "states/EngineStateTextGameOver.h"
#include "world/Player.h"

#include <GL/gl.h>

namespace Trevalder
{

std::string EngineDeadState::Name = "dead";

namespace
{
bool registered = RegisterStartUpState<EngineDeadState>();
}

EngineDeadState::EngineDeadState() : m_elapsedTime(0), m_timeShown(10.0f)
{
}

EngineDeadState::~EngineDeadState()
{
}

bool EngineDeadState::Load()
{
    Engine* pEngine = GetEngine();
    m_pGameOver = SolidComponent::LoadSolid(pEngine->GetConfigValue("game_over_comp"));
    if (!m_pGameOver)
    {
        pEngine->ReportError("Failed to load Game Over state.");
        return false;
    }
    m_song = pEngine->GetConfigValue("game_over_midi");
    // This replaces the 10 seconds set in the constructor.
    m_timeShown = pEngine->GetConfigFloat("game_over_max");
    return true;
}

void EngineDeadState::SetActive(bool active)
{
    if (active)
    {
        if (EngineRunning* pRunning = ER())
        {
            pRunning->SetCameraStyle(CAMERA_FOLLOW);
        }
    }
    // SetActive runs both on entry and on exit, so leaving the state turns the letterbox off
    // again.
    GetEngine()->SetLetterbox(active);
}

bool EngineDeadState::Initialise()
{
    m_elapsedTime = 0;
    GetEngine()->PlaySong(m_song);
    return true;
}

void EngineDeadState::Draw()
{
    Engine* pEngine = GetEngine();
    m_elapsedTime += pEngine->GetDeltaTime();
    if (m_elapsedTime > m_timeShown)
    {
        // The check comes before the drawing, so the frame in which time runs out is still drawn.
        // The count keeps growing, so every later Draw while this state stays current asks for the
        // change again.
        pEngine->ChangeState(EngineStateTextGameOver::Name, Engine::FADE);
    }
    Player* pPlayer = pEngine->GetPlayer();
    // The velocities are zeroed on every frame, so nothing set elsewhere moves the player while it
    // is dead.
    pPlayer->SetForwardVel(0);
    pPlayer->SetYRotateVel(0);
    if (EngineRunning* pRunning = ER())
    {
        glPushMatrix();
        pRunning->Draw();
        glPopMatrix();
    }
}

} // namespace Trevalder
