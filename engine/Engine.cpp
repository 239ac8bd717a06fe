// The engine object, its states and switching, and the frame.
#include "engine/Engine.h"

#include "engine/EngineState.h"
#include "engine/KeymapPrinter.h"
#include "engine/SoundPlayer.h"
#include "foundation/ConfigFile.h"
#include "foundation/ProcessState.h"
#include "foundation/StringUtils.h"
#include "scene/Earthquake.h"
#include "scene/TextWriter.h"
#include "world/SpecialRecipient.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdio>
#include <new>

namespace Trevalder
{

// These are the frame-rate counters of Fps(); they live outside the engine object, so
// ResetToStartUp zeroes them by hand after rebuilding it.
int Engine::s_intSec = 0;
int Engine::s_oldIntSec = 0;
int Engine::s_frames = 0;
int Engine::s_fps = 0;

namespace
{
// Whether the engine's reset is registered with the process state.
bool s_resetRegistered = false;
} // namespace

Engine* Engine::Instance()
{
    // Registered before the engine is made, so that the engine goes back to
    // its start before anything its making or its use registered.
    if (!s_resetRegistered)
    {
        // The flag takes Register's result, so a refused registration is tried again on the next
        // Instance call.
        s_resetRegistered = ProcessState::Register(&ResetToStartUp);
    }
    static Engine s_engine;
    return &s_engine;
}

void Engine::ResetToStartUp()
{
    // The engine is ended and made again in its place, so that every field
    // gets its constructor's value with no second list of them to keep.  The
    // states made at start-up are registered again by their own set-ups
    // (engine/StateRegistration.h), which run after every reset.
    Engine* pEngine = Instance();
    pEngine->~Engine();
    new (pEngine) Engine;
    s_intSec = 0;
    s_oldIntSec = 0;
    s_frames = 0;
    s_fps = 0;
}

void Engine::Sink::Report(const std::string& message)
{
    Engine::Instance()->ShowReport(message);
}

// Configuration

std::string Engine::GetConfigValue(const std::string& key) const
{
    return m_pConfig->GetValue(key);
}

float Engine::GetConfigFloat(const std::string& key) const
{
    return StringToFloat(GetConfigValue(key));
}

void Engine::SetConfigValue(const char* key, const char* value)
{
    m_pConfig->Set(key, value);
}

// States

bool Engine::RegisterEngineState(const std::string& name, EngineState* pState)
{
    // Registering a name again replaces the earlier state; the result is always true.
    m_states[name] = pState;
    return true;
}

SharedPtr<EngineState> Engine::GetEngineState(const std::string& name)
{
    std::map<std::string, SharedPtr<EngineState>>::iterator it = m_states.find(name);
    if (it == m_states.end())
    {
        return SharedPtr<EngineState>();
    }
    return it->second;
}

SharedPtr<EngineState> Engine::GetCurrentState() const
{
    return m_pCurrentState;
}

bool Engine::LoadEngineStates()
{
    // States load in the map's name order, and the first failure stops the loop, leaving the
    // states after it unloaded.
    for (std::map<std::string, SharedPtr<EngineState>>::iterator it = m_states.begin();
         it != m_states.end(); ++it)
    {
        SharedPtr<EngineState> pState = it->second;
        if (!pState->Load())
        {
            return false;
        }
    }
    return true;
}

void Engine::ChangeState(const std::string& name, ChangeMethod method)
{
    SharedPtr<EngineState> pState = GetEngineState(name);
    if (!pState)
    {
        ReportError("No engine state named " + name);
        return;
    }
    ChangeState(pState, method);
}

void Engine::ChangeState(SharedPtr<EngineState> pState, ChangeMethod method)
{
    // Asking for the state already current, or for none, does nothing: no switch, no Initialise,
    // no fade.
    if (pState == m_pCurrentState || !pState)
    {
        return;
    }
    switch (method)
    {
    case IMMEDIATE_INITIALISE:
        SetState(pState);
        ClearScrollingLines();
        if (m_pCurrentState)
        {
            // The local copy keeps the state alive through Initialise even if Initialise switches
            // to another state.
            SharedPtr<EngineState> pCurrent = m_pCurrentState;
            pCurrent->Initialise();
        }
        break;
    case IMMEDIATE:
        SetState(pState);
        ClearScrollingLines();
        break;
    case FADE:
        // A fade asked for while one runs is ignored, so the first pending state wins.
        if (!m_fading)
        {
            m_fading = 1;
            m_fadeLevel = 1.0f;
            // The old state stays current, drawn and updated, until Fade brings the level to its
            // threshold and calls SetState.
            m_pPendingState = pState;
            ClearScrollingLines();
        }
        break;
    }
}

void Engine::SetState(SharedPtr<EngineState> pState)
{
    // An immediate switch ends a running fade, whose end would otherwise
    // activate nothing.
    m_fading = 0;
    if (m_pCurrentState)
    {
        SharedPtr<EngineState> pOld = m_pCurrentState;
        pOld->SetActive(false);
    }
    m_pCurrentState = pState;
    pState->SetActive(true);
    m_pPendingState = 0;
    m_pEarthquake->Reset();
}

void Engine::PushState(const std::string& name)
{
    // The state being left is pushed first; PopState brings it back with IMMEDIATE_INITIALISE, so
    // it is initialised again on return.
    m_stateStack.push_back(m_pCurrentState);
    ChangeState(name, IMMEDIATE_INITIALISE);
}

void Engine::PopState()
{
    if (m_stateStack.empty())
    {
        return;
    }
    SharedPtr<EngineState> pState = m_stateStack.back();
    m_stateStack.pop_back();
    ChangeState(pState, IMMEDIATE_INITIALISE);
}

void Engine::ClearScrollingLines()
{
    m_pTextWriter->ClearScrollingItems();
}

// Frame

void Engine::SetElapsedTime(double seconds)
{
    // The step is the float-rounded seconds minus the previous clock, clamped to [0,
    // m_maxDeltaTime]. With m_time 2.0, seconds 2.02 gives about 0.02, seconds 1.5 gives 0, and a
    // large jump gives m_maxDeltaTime.
    float step = (float)((double)(float)seconds - m_time);
    m_time = seconds;
    if (step > m_maxDeltaTime)
    {
        step = m_maxDeltaTime;
    }
    else if (step < 0)
    {
        step = 0;
    }
    m_deltaTime = step;
}

void Engine::Freeze(bool freeze)
{
    if (freeze)
    {
        m_frozen = 1;
        m_freezeTime = (float)m_time;
    }
    else
    {
        m_frozen = 0;
        // Thawing sets the clock back to the freeze time; a backward step clamps to 0, so the thaw
        // itself adds no delta time.
        SetElapsedTime(m_freezeTime);
    }
}

void Engine::InitFrame()
{
    glEnable(GL_DEPTH_TEST);
    glClearColor(m_clearR, m_clearG, m_clearB, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void Engine::Fade()
{
    if (!m_fading)
    {
        // Without a fade, the fade colour is pushed at full strength as the base of the colour
        // stack, so every PushColour this frame is tinted by it.
        PushColour(m_fadeR, m_fadeG, m_fadeB, 1.0f);
        return;
    }
    // The level falls by half the frame's delta, so a fade from 1 lasts about two seconds: at a
    // delta of 0.02, that is 100 frames.
    m_fadeLevel -= m_deltaTime * 0.5f;
    PushColour(m_fadeLevel * m_fadeR, m_fadeLevel * m_fadeG, m_fadeLevel * m_fadeB, 1.0f);
    // The fade ends at or below this threshold, which the last step may overshoot below zero.
    if (m_fadeLevel <= 0.00005f)
    {
        m_fading = 0;
        if (m_pPendingState)
        {
            SetState(m_pPendingState);
        }
    }
}

void Engine::DoLetterbox()
{
    if (m_letterbox == 0)
    {
        return;
    }
    // SetLetterbox stores 2.5, giving a = 0.125. In a 600-pixel window the band starts at y 75 and
    // is 450 pixels high, drawn with a wider 1.8 aspect.
    float a = m_letterbox * 0.05f;
    float h = (float)m_windowY;
    int bottom = (int)(a * h);
    glViewport(0, bottom, m_windowX, (int)((1 - a) * h) - bottom);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45, 1.8, 0.5, 1500);
    glMatrixMode(GL_MODELVIEW);
}

void Engine::UndoLetterbox()
{
    if (m_letterbox == 0)
    {
        return;
    }
    glViewport(0, 0, m_windowX, m_windowY);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Returns to the full viewport and the 1.5-aspect projection that InitGl sets.
    gluPerspective(45, 1.5, 0.5, 1500);
    glMatrixMode(GL_MODELVIEW);
}

void Engine::Draw()
{
    // Hold the state for the whole frame: a fade may switch states here.
    InitFrame();
    Fade();
    DoLetterbox();
    SharedPtr<EngineState> pState = m_pCurrentState;

    glPushMatrix();
    m_pEarthquake->Draw();
    if (pState)
    {
        pState->Draw();
    }
    glPopMatrix();
    ForEachSpecialRecipient(&SpecialRecipient::Draw);
    UndoLetterbox();

    // Read again, so the overlays come from whatever state is current after the scene was drawn.
    pState = m_pCurrentState;
    glPushMatrix();
    if (pState)
    {
        pState->DrawOverlays();
    }
    glPopMatrix();
    ForEachSpecialRecipient(&SpecialRecipient::DrawOverlays);

    m_pTextWriter->DrawScrollingItems();
    if (m_showKeys && pState && pState->ShowControls())
    {
        Singleton<KeymapPrinter>::Instance()->Draw(20.0f, 0.5f);
    }
    // The colour stack is emptied each frame, dropping the fade base pushed by Fade and anything
    // left pushed.
    m_colours.clear();
}

void Engine::Update()
{
    UpdateMessageQueue();
    if (m_pSoundPlayer)
    {
        m_pSoundPlayer->Update();
    }
    SharedPtr<EngineState> pState = m_pCurrentState;
    if (pState)
    {
        pState->Update();
    }
    ForEachSpecialRecipient(&SpecialRecipient::Update);
    if (m_levelCompleted)
    {
        ShowLevelCompleted();
    }
}

void Engine::SetViewport(int width, int height)
{
    if (height == 0)
    {
        height = 1;
    }
    m_windowX = width;
    m_windowY = height;
    glViewport(0, 0, width, height);
}

void Engine::InitGl()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45, 1.5, 0.5, 1500);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_COLOR_MATERIAL);
    if (GetConfigValue("lighting") == "y")
    {
        glEnable(GL_LIGHTING);
    }
    else
    {
        glDisable(GL_LIGHTING);
    }
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_FOG);
    GLfloat fogColour[] = {0.5f, 0.5f, 0.5f, 1.0f};
    glFogfv(GL_FOG_COLOR, fogColour);
    // With GL's default GL_EXP fog mode, a density of 0 leaves colours unfogged; start and end
    // only matter under GL_LINEAR.
    glFogf(GL_FOG_DENSITY, 0);
    glFogf(GL_FOG_START, 1);
    glFogf(GL_FOG_END, 100);
}

void Engine::SetClearColour(float r, float g, float b)
{
    m_clearR = r;
    m_clearG = g;
    m_clearB = b;
}

void Engine::SetLetterbox(bool on)
{
    // The old viewport is restored first, while m_letterbox still says whether the band was on.
    UndoLetterbox();
    m_letterbox = on ? 2.5f : 0.0f;
}

void Engine::PushColour(float r, float g, float b, float a)
{
    Colour c = {r, g, b, a};
    // Each push multiplies into the one below: (1, 0.5, 1, 1) over a base of (0.5, 1, 1, 1) gives
    // (0.5, 0.5, 1, 1).
    if (!m_colours.empty())
    {
        const Colour& top = m_colours.back();
        c.r *= top.r;
        c.g *= top.g;
        c.b *= top.b;
        c.a *= top.a;
    }
    glColor4f(c.r, c.g, c.b, c.a);
    m_colours.push_back(c);
}

void Engine::PushAbsColour(float r, float g, float b, float a)
{
    // This colour is not multiplied by the stack, but later PushColour calls multiply into it.
    Colour c = {r, g, b, a};
    glColor4f(r, g, b, a);
    m_colours.push_back(c);
}

void Engine::PopColour()
{
    // A pop on an empty stack is allowed; an empty stack leaves GL's colour at opaque white.
    if (!m_colours.empty())
    {
        m_colours.pop_back();
    }
    if (m_colours.empty())
    {
        glColor4f(1, 1, 1, 1);
    }
    else
    {
        const Colour& top = m_colours.back();
        glColor4f(top.r, top.g, top.b, top.a);
    }
}

void Engine::Fps()
{
    s_oldIntSec = s_intSec;
    // Frames in the same whole second of the clock are counted; when the second changes, that
    // count becomes the shown rate and the count restarts.
    s_intSec = (int)m_time;
    if (s_oldIntSec == s_intSec)
    {
        s_frames++;
    }
    else
    {
        s_fps = s_frames;
        s_frames = 0;
    }
    if (m_pCurrentState)
    {
        m_pCurrentState->ClearScrollText();
    }
    char line[32];
    std::snprintf(line, sizeof(line), "fps: %d", s_fps);
    m_pTextWriter->ScrollPrint(line);
}

} // namespace Trevalder
