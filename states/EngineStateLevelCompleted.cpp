/*
 * Replays a completed level's recorded crate drops with a target camera, then moves play on to the
 * next level. SetActive resets the camera, the crates and the out-of-play states, and sets the
 * replay index to 0. Draw takes one replay step each time the step interval has passed. When
 * ReplayStep reports that no step is left, the flag is set and Finish runs once. Finish increments
 * and saves "real_level", builds the next level and fades to "showlevel". Quit does the same
 * counting and saving if the replay has not finished.
 */
#include "states/EngineStateLevelCompleted.h"

#include "ai/Ai.h"
#include "engine/Engine.h"
#include "engine/GameState.h"
#include "engine/SimpleTargetCamera.h"
#include "engine/StateRegistration.h"
#include "game/Shed.h"
#include "states/EngineRunning.h"
#include "states/EngineStateShowLevel.h"
#include "world/LevelServeOnFly.h"
#include "world/Player.h"
#include "world/SingleMoveMemorizer.h"

#include <algorithm>

namespace Trevalder
{

std::string EngineStateLevelCompleted::Name = "level_comp";
const float EngineStateLevelCompleted::REPLAY_TIME = 5.0f;

namespace
{
// Registered with the engine's start-up states during static initialisation.
bool registered = RegisterStartUpState<EngineStateLevelCompleted>();

// Longer than any step: the first step comes on the first frame.
const float FIRST_STEP_TIME = 1000.0f;

Level* CompletedLevel()
{
    // The completed level is looked up again on every call, from the saved level number.
    return Singleton<LevelServeOnFly>::Instance()->GetLevel(EngineRunning::GetSavedLevel());
}
} // namespace

EngineStateLevelCompleted::EngineStateLevelCompleted() : m_stepTime(FIRST_STEP_TIME), m_replayIndex(-1), m_done(false)
{
    m_pCamera = new SimpleTargetCamera;
}

EngineStateLevelCompleted::~EngineStateLevelCompleted()
{
}

void EngineStateLevelCompleted::SetActive(bool active)
{
    // Reset both on activation and on leaving, so the first step comes on the first frame after
    // the next activation.
    m_stepTime = FIRST_STEP_TIME;
    m_done = false;
    Engine* pEngine = GetEngine();
    if (!active)
    {
        pEngine->SetLetterbox(false);
        return;
    }
    m_pLevel = CompletedLevel();
    pEngine->SetLetterbox(true);
    m_pCamera->GetConfigValues();
    Orientation above;
    // Only the height is set, so the camera starts at (0, 20, 0).
    above.y = 20;
    m_pCamera->SetOrientation(above);
    ResetTakeables();
    // Activation always restarts the replay from its first recorded drop.
    m_replayIndex = 0;
    DisableAis();
    GetPlayer()->SetState(OUT_OF_PLAY);
}

void EngineStateLevelCompleted::DisableAis()
{
    for (const Engine::GameObjectMap::value_type& entry : GetEngine()->GetGameObjects())
    {
        if (Ai* pAi = dynamic_cast<Ai*>(entry.second.GetPtr()))
        {
            pAi->SetState(OUT_OF_PLAY);
        }
    }
}

void EngineStateLevelCompleted::Update()
{
    m_pLevel = CompletedLevel();
    EngineRunningBase::Update();
}

void EngineStateLevelCompleted::Draw()
{
    if (m_done)
    {
        return;
    }
    // For example, 4 drops give a 1.25 s interval. The first step comes on the first frame, and
    // further steps come after each gap of more than 1.25 s. The fifth attempt finds no step left,
    // about 5 s after the first step.
    float stepInterval = REPLAY_TIME / ReplaySteps();
    m_stepTime += GetEngine()->GetDeltaTime();
    if (m_stepTime > stepInterval)
    {
        // Time left over is dropped rather than carried, so each gap is at least one interval.
        m_stepTime = 0;
        m_done = !ReplayStep();
    }
    if (m_done)
    {
        // Finish runs only once, because m_done makes every later Draw return at once until the
        // next activation.
        Finish();
        return;
    }
    EngineRunningBase::Draw();
}

bool EngineStateLevelCompleted::ReplayStep()
{
    if (m_replayIndex >= ReplaySteps())
    {
        return false;
    }
    SingleMoveMemorizer* pMoves = Singleton<SingleMoveMemorizer>::Instance();
    if (pMoves->Size() == 0)
    {
        // With no drops, the single step moves the index to 1, so the next call returns false.
        m_replayIndex++;
        LookOverTheLevel();
        return true;
    }
    MemMove move = pMoves->GetMove(m_replayIndex++);
    SharedPtr<GameObject> pPiece = GetEngine()->GetGameObject(move.GetId());
    // A missing piece still uses up its step, and the camera keeps its previous target.
    if (pPiece)
    {
        pPiece->SetOrientation(move.GetAfter());
        TargetCamera()->SetTarget(pPiece.GetPtr());
    }
    return true;
}

int EngineStateLevelCompleted::ReplaySteps()
{
    // With no drop to replay, one step shows the level from above for the
    // whole replay time.
    return std::max(Singleton<SingleMoveMemorizer>::Instance()->Size(), 1);
}

SimpleTargetCamera* EngineStateLevelCompleted::TargetCamera()
{
    // This cast depends on m_pCamera still holding the SimpleTargetCamera that the constructor
    // made.
    return static_cast<SimpleTargetCamera*>(m_pCamera.GetPtr());
}

void EngineStateLevelCompleted::LookOverTheLevel()
{
    SimpleTargetCamera* pCamera = TargetCamera();
    // The target is cleared first, so without a level or a shed the camera aims at nothing.
    pCamera->SetTarget(0);
    if (!m_pLevel)
    {
        return;
    }
    // Only the objects of the level's current room are searched, and the first shed found wins.
    for (const Engine::GameObjectMap::value_type& entry :
         GetEngine()->GetGameObjects(m_pLevel->GetId(), m_pLevel->GetRoomId()))
    {
        if (dynamic_cast<Shed*>(entry.second.GetPtr()))
        {
            pCamera->SetTarget(entry.second.GetPtr());
            return;
        }
    }
}

int EngineStateLevelCompleted::CountTheLevel()
{
    // For example, a saved level of 3 stores 4 as "real_level".
    int next = EngineRunning::GetSavedLevel() + 1;
    GetEngine()->GetGameState()->Set("real_level", static_cast<float>(next));
    return next;
}

void EngineStateLevelCompleted::Finish()
{
    Engine* pEngine = GetEngine();
    int next = CountTheLevel();
    // Asking for the level builds it now. The returned pointer is not needed.
    Singleton<LevelServeOnFly>::Instance()->GetLevel(next);
    // Saved after "real_level" is set, so the file holds the new level.
    pEngine->GetGameState()->Save();
    pEngine->ChangeState(EngineStateShowLevel::Name, Engine::FADE);
}

void EngineStateLevelCompleted::Quit()
{
    // Quitting during the replay keeps the win: the level is counted and the
    // game state saved, as the replay's end would have done; once the replay
    // is over, its end has done so already.
    if (m_done)
    {
        return;
    }
    m_done = true;
    CountTheLevel();
    GetEngine()->GetGameState()->Save();
}

void EngineStateLevelCompleted::DoCameraWork()
{
    m_pCamera->Update();
    ViewThrough(m_pCamera.GetPtr());
}

} // namespace Trevalder
