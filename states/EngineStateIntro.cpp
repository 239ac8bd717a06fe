/*
 * Plays the introduction cut scene, read from the file that the "intro" configuration value names.
 * Load reads the sequence, the overlay name and the delay, in that order from one file, then calls
 * Initialise to make the own sequence the one played. Each Draw adds the frame step to the elapsed
 * time and draws the sequence's current level until the sequence is missing, empty or finished.
 * From then on it only acts on the finish mode.
 */
#include "states/EngineStateIntro.h"

#include "engine/Engine.h"
#include "foundation/File.h"
#include "states/EngineStateTextGameOver.h"
#include "states/EngineStateTitle.h"
#include "world/Player.h"

namespace Trevalder
{

std::string EngineStateIntro::Name = "intro";

EngineStateIntro::EngineStateIntro()
    : m_pOwnSequence(new ClipSequence), m_overlayDelay(0), m_elapsedTime(0), m_finishMode(FINISH_STAY)
{
}

EngineStateIntro::~EngineStateIntro()
{
}

bool EngineStateIntro::Initialise()
{
    // The own sequence is put in place first, so the cut-scene base initialises with it as the
    // current sequence.
    SetSequence(m_pOwnSequence);
    EngineCutSceneState::Initialise();
    return true;
}

void EngineStateIntro::SetActive(bool active)
{
    // A sequence is stopped only on leaving, and only when there is one.
    if (!active && GetSequence())
    {
        GetSequence()->Stop();
    }
    EngineCutSceneState::SetActive(active);
}

bool EngineStateIntro::Load()
{
    std::string name = GetEngine()->GetConfigValue("intro");
    if (name.empty())
    {
        // No file is open yet, so the engine reports this error rather than the file.
        GetEngine()->ReportError("No intro file name in config file.");
        return false;
    }
    File file;
    if (!file.OpenRead(name))
    {
        file.ReportError("Couldn't open intro file.");
        return false;
    }
    if (!m_pOwnSequence->Load(&file))
    {
        return false;
    }
    std::string overlayName;
    if (!file.ExpectDataLine(&overlayName, "Expected overlay name."))
    {
        return false;
    }
    m_pOverlay = SolidComponent::LoadSolid(overlayName);
    if (!m_pOverlay)
    {
        file.ReportError("Failed to load Intro overlay.");
        return false;
    }
    if (!file.ExpectFloat(&m_overlayDelay, "Expected overlay delay."))
    {
        return false;
    }
    // The base's Load result is not checked. Initialise runs after every read has succeeded.
    EngineCutSceneState::Load();
    Initialise();
    return true;
}

void EngineStateIntro::Clear()
{
    m_pOverlay = SharedPtr<SolidComponent>();
    m_pOwnSequence->Clear();
}

void EngineStateIntro::Draw()
{
    // The elapsed time is never reset here, so it keeps growing across activations and on frames
    // after the finish.
    m_elapsedTime += GetEngine()->GetDeltaTime();
    SharedPtr<ClipSequence> pSequence = GetSequence();
    if (!pSequence || pSequence->IsEmpty() || pSequence->IsFinished())
    {
        if (m_finishMode == FINISH_TITLE)
        {
            GetEngine()->ChangeState(EngineStateTitle::Name, Engine::FADE);
        }
        else if (m_finishMode == FINISH_GAME_OVER)
        {
            GetEngine()->ChangeState(EngineStateTextGameOver::Name, Engine::FADE);
            // The game-over change is asked for once, because the mode goes back to stay. The
            // title change is asked for again on every finished frame.
            m_finishMode = FINISH_STAY;
        }
        return;
    }
    // The level is taken from the sequence on every frame, so the player follows whichever level
    // the current clip uses.
    m_pLevel = pSequence->GetLevel();
    GetPlayer()->SetLevel(m_pLevel);
    pSequence->Draw();
    EngineRunningBase::Draw();
}

bool EngineStateIntro::IsOverlayShown() const
{
    // For example, with a delay of 3 the overlay first shows on the frame where the elapsed time
    // reaches 3.
    return m_pOverlay && m_elapsedTime >= m_overlayDelay;
}

void EngineStateIntro::DrawOverlays()
{
    if (IsOverlayShown())
    {
        m_pOverlay->Draw();
    }
}

void EngineStateIntro::Red(bool)
{
    // The pressed flag is ignored, so a release also starts the game.
    GetEngine()->PlayWav(GetEngine()->GetConfigValue("start_wav"), 1.0f);
    GetEngine()->StartGame("");
}

} // namespace Trevalder
