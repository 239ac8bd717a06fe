/*
 * Plays a level without the player as an attract show, registered at start-up as "demo". Each
 * activation letterboxes the screen, takes the next demo level number, puts that level's start
 * room, crates, navigation graph and rivals back to their start, and points its own third-person
 * camera at a randomly chosen character of that room. Each draw counts time and fades to the title
 * after "demo_time_limit" seconds. A room without characters goes to the title at once, and Red
 * starts a game.
 */
#include "states/EngineStateDemo.h"

#include "ai/SingleCooperationGroupManager.h"
#include "engine/Engine.h"
#include "engine/StateRegistration.h"
#include "engine/ThirdPersonCamera2.h"
#include "foundation/ProcessState.h"
#include "foundation/ReadOnce.h"
#include "states/EngineStateTitle.h"
#include "world/Level.h"
#include "world/LevelServeOnFly.h"
#include "world/Npc.h"
#include "world/Player.h"

#include <cstdlib>
#include <vector>

namespace Trevalder
{

std::string EngineStateDemo::Name = "demo";
int EngineStateDemo::s_demoLevel = EngineStateDemo::FIRST_DEMO_LEVEL;
// This registration puts s_demoLevel back to FIRST_DEMO_LEVEL as the program starts.
const bool EngineStateDemo::s_startRegistered = RegisterStartValue(&s_demoLevel);

namespace
{
bool registered = RegisterStartUpState<EngineStateDemo>();

float ReadTimeLimit()
{
    return Engine::Instance()->GetConfigFloat("demo_time_limit");
}
// The demo's length, read once in a run.
ReadOnce<float> s_timeLimit(&ReadTimeLimit);

float TimeLimit()
{
    return s_timeLimit.Get();
}
} // namespace

EngineStateDemo::EngineStateDemo() : m_pCamera(new ThirdPersonCamera2), m_elapsedTime(0)
{
}

EngineStateDemo::~EngineStateDemo()
{
}

void EngineStateDemo::SetActive(bool active)
{
    Engine* pEngine = GetEngine();
    if (!active)
    {
        pEngine->SetLetterbox(false);
        return;
    }
    pEngine->SetLetterbox(true);
    m_pCamera->GetConfigValues();
    // Post-increment: this activation shows the current number, and the next activation shows the
    // one after it.
    int levelNumber = s_demoLevel++;
    m_pLevel = Singleton<LevelServeOnFly>::Instance()->GetLevel(levelNumber);
    if (m_pLevel)
    {
        m_pLevel->SetRoomId(m_pLevel->GetStartRoomId());
    }
    // The crates are reset first so that the rebuilt graph sees them resting. The rivals are reset
    // after the rebuild so that a crate one of them carried is dropped into the new graph.
    ResetTakeables();
    RecalcVisGraph(m_pLevel);
    ResetAis();
    SetCameraTarget();
    GetPlayer()->SetState(OUT_OF_PLAY);
    Singleton<SingleCooperationGroupManager>::Instance()->ClearAllGroups();
    m_elapsedTime = 0;
}

void EngineStateDemo::SetCameraTarget()
{
    std::vector<Npc*> characters;
    if (m_pLevel)
    {
        for (const Engine::GameObjectMap::value_type& entry :
             GetEngine()->GetGameObjects(m_pLevel->GetId(), m_pLevel->GetRoomId()))
        {
            if (Npc* pNpc = dynamic_cast<Npc*>(entry.second.GetPtr()))
            {
                characters.push_back(pNpc);
            }
        }
    }
    // With no level, or no characters in the room, there is nothing to follow, so the title
    // returns at once without a fade.
    if (characters.empty())
    {
        GetEngine()->ChangeState(EngineStateTitle::Name, Engine::IMMEDIATE);
        return;
    }
    // In 64 bits: the count times rand() overflows an int.
    long long index = static_cast<long long>(characters.size()) * std::rand() / 2147483648LL;
    Npc* pFollowed = characters[static_cast<size_t>(index)];
    m_pCamera->SetPlayer(pFollowed);
    m_pCamera->SetOrientation(*pFollowed->GetOrientation());
    m_pCamera->Reset();
}

void EngineStateDemo::Draw()
{
    EngineRunningBase::Draw();
    m_elapsedTime += GetEngine()->GetDeltaTime();
    if (m_elapsedTime > TimeLimit())
    {
        GetEngine()->ChangeState(EngineStateTitle::Name, Engine::FADE);
        m_elapsedTime = 0;
    }
}

void EngineStateDemo::DrawOverlays()
{
    GetEngine()->Fps();
}

void EngineStateDemo::DoCameraWork()
{
    m_pCamera->RefreshHeightServer(m_pLevel);
    m_pCamera->Update();
    ViewThrough(m_pCamera.GetPtr());
}

void EngineStateDemo::GameOver()
{
    GetEngine()->ChangeState(EngineStateTitle::Name, Engine::FADE);
}

void EngineStateDemo::Red(bool)
{
    GetEngine()->PlayWav(GetEngine()->GetConfigValue("start_wav"), 1.0f);
    GetEngine()->StartGame("");
}

} // namespace Trevalder
