/*
 * Shows the level announcement between levels. Load reads the background. Each activation rebuilds
 * the text from the saved level number, and Draw shows the background, the camera and then the
 * text. A press of Red switches to "running" at once and starts the new level there.
 */
#include "states/EngineStateShowLevel.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/StateRegistration.h"
#include "scene/TextLeaf.h"
#include "states/EngineRunning.h"

#include <GL/gl.h>

#include <cstdio>

namespace Trevalder
{

std::string EngineStateShowLevel::Name = "showlevel";

namespace
{
bool registered = RegisterStartUpState<EngineStateShowLevel>();
}

std::string EngineStateShowLevel::LevelText(int levelId)
{
    char text[32];
    // Widening before adding one keeps the largest int from overflowing. For example, 0 gives
    // "level  1".
    std::snprintf(text, sizeof(text), "level  %lld", static_cast<long long>(levelId) + 1);
    return text;
}

EngineStateShowLevel::~EngineStateShowLevel()
{
}

bool EngineStateShowLevel::Load()
{
    return m_background.Load(GetEngine()->GetConfigValue("level_bg"), "");
}

void EngineStateShowLevel::SetActive(bool active)
{
    // Not the base's: no letterbox here, and no time counted.
    if (!active)
    {
        return;
    }
    // The text is rebuilt on each activation, so it follows the saved level at that moment.
    m_pLevelText = new Text3dLeaf(LevelText(EngineRunning::GetSavedLevel()).c_str());
}

void EngineStateShowLevel::Draw()
{
    glPushMatrix();
    DrawBg();
    m_lighting.DrawLight();
    glPopMatrix();
    m_pCamera->Update();
    m_pCamera->Draw();
    glPushMatrix();
    glTranslatef(0, 0, -1);
    if (m_pLevelText)
    {
        m_pLevelText->Update();
        m_pLevelText->Draw();
    }
    glPopMatrix();
}

void EngineStateShowLevel::Red(bool pressed)
{
    if (!pressed)
    {
        return;
    }
    Engine* pEngine = GetEngine();
    pEngine->PlayWav(pEngine->GetConfigValue("start_wav"), 1.0f);
    // The state changes first. OnNewLevel runs only when ER() gives a non-null pointer.
    pEngine->ChangeState(EngineRunning::Name, Engine::IMMEDIATE);
    if (EngineRunning* pRunning = ER())
    {
        pRunning->OnNewLevel();
    }
}

} // namespace Trevalder
