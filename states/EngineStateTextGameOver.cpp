/*
 * Shows ".game over." over its background and returns to the title. Load builds the text and
 * checks its letters, then loads the background, the motion function and the time limit, stopping
 * at the first failure. TimerExpired runs when the base's count passes the limit, and a press of
 * Red calls it directly. Either way the title shows with immediate initialisation.
 */
#include "states/EngineStateTextGameOver.h"

#include "engine/Engine.h"
#include "engine/StateRegistration.h"
#include "foundation/File.h"
#include "scene/SolidComposite.h"
#include "scene/TextLeaf.h"
#include "states/EngineStateTitle.h"
#include "world/FunctionFactory.h"

namespace Trevalder
{

std::string EngineStateTextGameOver::Name = "textgameover";

namespace
{
bool registered = RegisterStartUpState<EngineStateTextGameOver>();
}

EngineStateTextGameOver::EngineStateTextGameOver()
{
    // A height of 0 leaves the text at the text orientation's origin.
    m_textHeight = 0;
}

EngineStateTextGameOver::~EngineStateTextGameOver()
{
}

bool EngineStateTextGameOver::Load()
{
    Engine* pEngine = GetEngine();
    Text3dLeaf* pText = new Text3dLeaf(".game over.");
    m_pText = pText;
    SolidComposite* pLetters = dynamic_cast<SolidComposite*>(pText->GetLetters().GetPtr());
    // Fails when the letters are not a composite or when no letter was built.
    if (!pLetters || pLetters->GetNumChildren() == 0)
    {
        pEngine->ReportError("Failed to load Game Over letters.");
        return false;
    }
    // A background failure returns false without a report here.
    if (!m_background.Load(pEngine->GetConfigValue("game_over_bg"), ""))
    {
        return false;
    }
    m_pFunction = FunctionFactory::Instance()->Create(pEngine->GetConfigValue("game_over_func_type"));
    if (!m_pFunction)
    {
        pEngine->ReportError("Bad function type for Game Over text.");
        return false;
    }
    File file;
    if (!file.OpenRead(pEngine->GetConfigValue("game_over_func_file"), false))
    {
        pEngine->ReportError("Couldn't open Game Over function file.");
        return false;
    }
    if (!m_pFunction->Load(&file))
    {
        pEngine->ReportError("Failed to load Game Over text function.");
        return false;
    }
    m_timeLimit = pEngine->GetConfigFloat("game_over_text_time");
    // A limit of exactly zero is treated as missing.
    if (m_timeLimit == 0)
    {
        pEngine->ReportError("No Game Over text time.");
        return false;
    }
    return true;
}

void EngineStateTextGameOver::Red(bool pressed)
{
    if (pressed)
    {
        // A press takes the same path as the timer running out. A release does nothing.
        TimerExpired();
    }
}

void EngineStateTextGameOver::TimerExpired()
{
    GetEngine()->ChangeState(EngineStateTitle::Name, Engine::IMMEDIATE_INITIALISE);
}

} // namespace Trevalder
