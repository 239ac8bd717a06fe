/*
 * Counts Draw calls and acts on frames two to four only. The banner goes out as engine report
 * lines, the load runs one frame later, and its result picks the next step a frame after that.
 * Frame one and every frame past four do nothing.
 */
#include "states/FileCheckState.h"

#include "engine/Engine.h"
#include "engine/StateRegistration.h"

namespace Trevalder
{

std::string FileCheckState::Name = "filecheck";

namespace
{
bool registered = RegisterStartUpState<FileCheckState>();
}

void FileCheckState::Draw()
{
    Engine* pEngine = GetEngine();
    m_frameCount++;
    switch (m_frameCount)
    {
    case 2:
        pEngine->ReportError("VORN version " + pEngine->GetConfigValue("vorn_version"));
        pEngine->ReportError("Steer the stupids home before the time runs out.");
        pEngine->ReportError("Loading...");
        break;
    case 3:
        m_loadResult = LoadData();
        break;
    case 4:
        // With load_test set to y, a good load stays in this state, showing the ok line.
        if (!m_loadResult)
        {
            pEngine->SetShowKeys(false);
            DeathBlow();
        }
        else if (pEngine->GetConfigValue("load_test") == "y")
        {
            pEngine->ReportError("Loaded ok.");
            pEngine->SetShowKeys(false);
        }
        else
        {
            pEngine->ClearText();
            // The literal must match EngineStateTitle::Name.
            pEngine->ChangeState("title", Engine::IMMEDIATE_INITIALISE);
            pEngine->SetClearColour(0, 0, 0);
        }
        break;
    default:
        break;
    }
}

bool FileCheckState::LoadData()
{
    return GetEngine()->Load();
}

void FileCheckState::DeathBlow()
{
    GetEngine()->ReportError("Sorry, cannot continue due to file errors.");
    GetEngine()->ReportError("Please quit and check files.");
}

} // namespace Trevalder
