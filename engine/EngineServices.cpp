// The engine's services: configuration file and font, starting and ending a
// game, sounds and songs, reports, maintenance and the pad.
#include "engine/Engine.h"

#include "engine/Camera.h"
#include "engine/EngineState.h"
#include "engine/GameState.h"
#include "engine/SoundPlayer.h"
#include "foundation/ConfigFile.h"
#include "foundation/ProcessState.h"
#include "scene/TextWriter.h"

#include <cmath>
#include <cstdlib>
#include <iostream>

namespace Trevalder
{

bool Engine::LoadConfigFile(const std::string& name)
{
    // The name is kept even when it is empty.
    m_configFileName = name;
    if (name.empty())
    {
        ReportError("No config filename set.");
        return false;
    }
    // A failed load is reported but not fatal. The keys below are then read from whatever the
    // configuration already holds, and the result is still true.
    if (!m_pConfig->Load(name))
    {
        ReportError("Failed to load config file.");
    }
    // Set after the load, so it replaces any "slash" in the file. PlayWav and StopSong use it to
    // build paths.
    m_pConfig->Set("slash", "/");
    m_maxDeltaTime = GetConfigFloat("max_delta_t");
    // Only the exact value "y" turns the joystick on.
    m_joystickEnabled = GetConfigValue("joystick") == "y";
    m_joystickZeroZone = GetConfigFloat("joystick_zero_zone");
    return true;
}

bool Engine::LoadFont()
{
    if (!m_pTextWriter->Load(GetConfigValue("font"), GetConfigValue("font_alpha")))
    {
        ReportError("Failed to load font bitmap.");
        return false;
    }
    if (!m_pTextWriter->LoadCharacterWidths(GetConfigValue("font_widths")))
    {
        ReportError("Failed to load character widths.");
        return false;
    }
    return true;
}


bool Engine::LoadMinimum()
{
    return true;
}

// Game flow

void Engine::GameOver()
{
    if (m_pCurrentState)
    {
        // A local SharedPtr holds the state for the call, so the state lives on even if the call
        // makes another state current. The same pattern is used below.
        SharedPtr<EngineState> pState = m_pCurrentState;
        pState->GameOver();
    }
    // Objects are reset only after the state has reacted to the game ending.
    ResetGameObjects();
}

void Engine::Quit()
{
    if (m_pCurrentState)
    {
        SharedPtr<EngineState> pState = m_pCurrentState;
        pState->Quit();
    }
}

void Engine::LevelCompleted()
{
    // A completion reported during a fade is ignored.
    if (!m_fading)
    {
        m_levelCompleted = 1;
    }
}

void Engine::FinishCutScene()
{
    if (m_pCurrentState)
    {
        SharedPtr<EngineState> pState = m_pCurrentState;
        pState->FinishCutScene();
    }
}

void Engine::PlayCutScene(int)
{
}

SharedPtr<Camera> Engine::GetCamera()
{
    if (!m_pCurrentState)
    {
        return SharedPtr<Camera>();
    }
    return m_pCurrentState->GetCamera();
}

// Sound

namespace
{
// The full path of the last song started.
std::string lastplayed;
const bool s_startValueRegistered = RegisterStartValue(&lastplayed);
} // namespace

bool Engine::PlayWav(const std::string& name, float volume)
{
    if (!m_pSoundPlayer)
    {
        return false;
    }
    // For example, data_dir "data" and name "jump.wav" give "data/jump.wav".
    return m_pSoundPlayer->PlayWav(GetConfigValue("data_dir") + GetConfigValue("slash") + name,
                                   volume);
}

bool Engine::PlaySong(const std::string& name)
{
    if (!m_pSoundPlayer)
    {
        return false;
    }
    // Unlike PlayWav and StopSong, no slash is added, so data_dir or the name must carry the
    // separator.
    std::string path = GetConfigValue("data_dir") + name;
    // Asking for the song already started returns true without restarting it.
    if (path == lastplayed)
    {
        return true;
    }
    bool result = m_pSoundPlayer->PlaySong(path);
    // Recorded whether or not the song started, so a second request for the same path returns true
    // without another attempt.
    lastplayed = path;
    return result;
}

void Engine::StopSong(const std::string& name)
{
    if (m_pSoundPlayer)
    {
        m_pSoundPlayer->StopSong(GetConfigValue("data_dir") + GetConfigValue("slash") + name);
    }
}

void Engine::CallbackSongFinished(const std::string& name)
{
    if (m_pCurrentState)
    {
        SharedPtr<EngineState> pState = m_pCurrentState;
        pState->CallbackSongFinished(name);
    }
}

void Engine::SetSoundPlayer(SharedPtr<SoundPlayer> pPlayer)
{
    m_pSoundPlayer = pPlayer;
}

// Text and reports

void Engine::ReportError(const std::string& message) const
{
    // Through the installed sink, so that a report has one road whoever
    // makes it.
    Trevalder::ReportError(message);
}

void Engine::ShowReport(const std::string& message) const
{
    // Goes to the scrolling text and to standard output.
    m_pTextWriter->ScrollPrint(message);
    std::cout << message << std::endl;
}

void Engine::ClearText()
{
    ClearScrollingLines();
}

void Engine::SetTextWriter(TextWriter* pWriter)
{
    // The engine owns the writer and deletes the one it replaces. Passing the installed writer
    // again does nothing, so it is never deleted while in use.
    if (pWriter != m_pTextWriter)
    {
        delete m_pTextWriter;
        m_pTextWriter = pWriter;
    }
}

void Engine::SetShowStats(bool on)
{
    if (!on)
    {
        // Turning stats off also wipes the scrolling lines they filled.
        ClearScrollingLines();
    }
    m_showStats = on;
}

// Maintenance

void Engine::Clear()
{
    // Every registered state is cleared, not just the current one, and the game objects go after
    // them.
    for (std::map<std::string, SharedPtr<EngineState>>::iterator it = m_states.begin();
         it != m_states.end(); ++it)
    {
        SharedPtr<EngineState> pState = it->second;
        pState->Clear();
    }
    ClearGameObjects();
}

// The pad

void Engine::ForwardButton(void (EngineState::*pButton)(bool), bool pressed)
{
    // Pad buttons are dropped during a fade or when there is no state.
    if (!m_fading && m_pCurrentState)
    {
        SharedPtr<EngineState> pState = m_pCurrentState;
        (pState.GetPtr()->*pButton)(pressed);
    }
}

void Engine::PlusUp(bool pressed) { ForwardButton(&EngineState::PlusUp, pressed); }
void Engine::PlusDown(bool pressed) { ForwardButton(&EngineState::PlusDown, pressed); }
void Engine::Red(bool pressed) { ForwardButton(&EngineState::Red, pressed); }
void Engine::Blue(bool pressed) { ForwardButton(&EngineState::Blue, pressed); }
void Engine::Green(bool pressed) { ForwardButton(&EngineState::Green, pressed); }
void Engine::YellowUp(bool pressed) { ForwardButton(&EngineState::YellowUp, pressed); }
void Engine::YellowDown(bool pressed) { ForwardButton(&EngineState::YellowDown, pressed); }
void Engine::YellowLeft(bool pressed) { ForwardButton(&EngineState::YellowLeft, pressed); }
void Engine::YellowRight(bool pressed) { ForwardButton(&EngineState::YellowRight, pressed); }
void Engine::Z(bool pressed) { ForwardButton(&EngineState::Z, pressed); }

void Engine::PlusLeft(bool pressed)
{
    // Only a change is forwarded. For example, press, press, release forwards true and then false.
    // A press dropped during a fade is not recorded, so it can still be forwarded later.
    if (m_fading || !m_pCurrentState || (int)pressed == m_lastPlusLeft)
    {
        return;
    }
    m_lastPlusLeft = pressed;
    ForwardButton(&EngineState::PlusLeft, pressed);
}

void Engine::PlusRight(bool pressed)
{
    if (m_fading || !m_pCurrentState || (int)pressed == m_lastPlusRight)
    {
        return;
    }
    m_lastPlusRight = pressed;
    ForwardButton(&EngineState::PlusRight, pressed);
}

void Engine::ForwardAxis(void (EngineState::*pAxis)(float), float value)
{
    if (!m_fading && m_pCurrentState)
    {
        SharedPtr<EngineState> pState = m_pCurrentState;
        (pState.GetPtr()->*pAxis)(std::fabs(value) < m_joystickZeroZone ? 0.0f : value);
    }
}

void Engine::JoyX(float x) { ForwardAxis(&EngineState::JoyX, x); }
void Engine::JoyY(float y) { ForwardAxis(&EngineState::JoyY, y); }

void Engine::MousePos(int x, int y)
{
    // Unlike the pad, the mouse still reaches the state during a fade.
    if (m_pCurrentState)
    {
        SharedPtr<EngineState> pState = m_pCurrentState;
        pState->MousePos(x, y);
    }
}

void Engine::MouseButton(bool down, bool ctrl, bool shift)
{
    if (m_pCurrentState)
    {
        SharedPtr<EngineState> pState = m_pCurrentState;
        pState->MouseButton(down, ctrl, shift);
    }
}

bool Engine::OnKey(char key, bool down)
{
    // With no state, a key is reported as not handled.
    if (!m_pCurrentState)
    {
        return false;
    }
    SharedPtr<EngineState> pState = m_pCurrentState;
    return pState->OnKey(key, down);
}

} // namespace Trevalder
