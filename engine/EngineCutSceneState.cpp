/*
 * Plays a clip sequence as the "cutscene" engine state, which is registered as a start-up state
 * when the program starts. The sequence comes in through SetSequence, which also starts it. On
 * activation the state takes the sequence's level for itself and for the player, and turns the
 * letterbox on. Each Draw follows the sequence's current level, draws the sequence and then the
 * base scene through the current clip's camera path. When there is no sequence, or it is empty or
 * finished, Draw ends the scene through the engine instead. Button and stick input reaches the
 * sequence only while one is set.
 */
#include "engine/EngineCutSceneState.h"

#include "engine/Engine.h"
#include "engine/StateRegistration.h"
#include "states/EngineRunning.h"
#include "world/ClipSequence.h"
#include "world/Player.h"

namespace Trevalder
{

std::string EngineCutSceneState::Name = "cutscene";

namespace
{
// The call runs during static initialisation, before main.
bool registered = RegisterStartUpState<EngineCutSceneState>();

// A pad operation to the sequence, when there is one.
template <class Value>
void ToSequence(const SharedPtr<ClipSequence>& pSequence, void (ClipSequence::*pOperation)(Value), Value value)
{
    // Input that arrives while no sequence is set is dropped.
    if (pSequence)
    {
        (pSequence.GetPtr()->*pOperation)(value);
    }
}
} // namespace

EngineCutSceneState::~EngineCutSceneState()
{
}

void EngineCutSceneState::SetSequence(SharedPtr<ClipSequence> pSequence)
{
    // Setting an empty sequence clears the old one without starting anything.
    m_pSequence = pSequence;
    if (m_pSequence)
    {
        m_pSequence->Start();
    }
}

SharedPtr<ClipSequence> EngineCutSceneState::GetSequence() const
{
    return m_pSequence;
}

bool EngineCutSceneState::Initialise()
{
    EngineRunningBase::Initialise();
    return true;
}

void EngineCutSceneState::SetActive(bool active)
{
    if (active)
    {
        // With no sequence the level is null, and the player is given that null level.
        m_pLevel = m_pSequence ? m_pSequence->GetLevel() : 0;
        GetPlayer()->SetLevel(m_pLevel);
        GetEngine()->SetLetterbox(true);
    }
    else
    {
        // Leaving always turns the letterbox off, whatever ended the scene.
        GetEngine()->SetLetterbox(false);
    }
}

void EngineCutSceneState::Draw()
{
    // A sequence without clips would never finish: it ends at once.
    if (!m_pSequence || m_pSequence->IsEmpty() || m_pSequence->IsFinished())
    {
        GetEngine()->FinishCutScene();
        return;
    }
    m_pLevel = m_pSequence->GetLevel();
    GetPlayer()->SetLevel(m_pLevel);
    m_pSequence->Draw();
    EngineRunningBase::Draw();
}

void EngineCutSceneState::DoCameraWork()
{
    SharedPtr<Camera> pPath = GetCamera();
    if (!pPath)
    {
        return;
    }
    ViewThrough(pPath.GetPtr());
}

SharedPtr<Camera> EngineCutSceneState::GetCamera()
{
    if (!m_pSequence || !m_pSequence->GetCurrentClip())
    {
        return SharedPtr<Camera>();
    }
    return m_pSequence->GetCurrentClip()->GetCameraPath();
}

void EngineCutSceneState::DrawOverlays()
{
    if (m_pSequence)
    {
        m_pSequence->DrawOverlays();
    }
}

void EngineCutSceneState::FinishCutScene()
{
    GetEngine()->SetLetterbox(false);
    GetEngine()->ChangeState(EngineRunning::Name, Engine::IMMEDIATE);
}

void EngineCutSceneState::Red(bool pressed) { ToSequence(m_pSequence, &ClipSequence::Red, pressed); }
void EngineCutSceneState::Blue(bool pressed) { ToSequence(m_pSequence, &ClipSequence::Blue, pressed); }
void EngineCutSceneState::Green(bool pressed) { ToSequence(m_pSequence, &ClipSequence::Green, pressed); }
void EngineCutSceneState::JoyX(float x) { ToSequence(m_pSequence, &ClipSequence::JoyX, x); }
void EngineCutSceneState::JoyY(float y) { ToSequence(m_pSequence, &ClipSequence::JoyY, y); }

// The Plus directions stand for the stick pushed all the way.
void EngineCutSceneState::PlusUp(bool pressed)
{
    // A release sends 0, so pressing up and then letting go gives JoyY(1) followed by JoyY(0).
    JoyY(pressed ? 1.0f : 0.0f);
}

void EngineCutSceneState::PlusDown(bool pressed)
{
    JoyY(pressed ? -1.0f : 0.0f);
}

void EngineCutSceneState::PlusLeft(bool pressed)
{
    JoyX(pressed ? -1.0f : 0.0f);
}

void EngineCutSceneState::PlusRight(bool pressed)
{
    JoyX(pressed ? 1.0f : 0.0f);
}

} // namespace Trevalder
