#include "game/Score.h"

#include "engine/Engine.h"
#include "engine/GameState.h"
#include "foundation/StringUtils.h"
#include "scene/TextLeaf.h"

#include <GL/gl.h>
#include <algorithm>

namespace Trevalder
{

namespace
{
const char* const HIGH_SCORE_KEY = "hiscore";

// The integer part of a saved high score.  The game state is a text file a
// player can edit: whatever it holds, the high score is an int and never
// below 0.
int SavedHighScore(float saved)
{
    return std::max(0, TruncateToInt(saved));
}
} // namespace

Score::Score() : m_score(0), m_highScore(0), m_left(0), m_top(0), m_z(0), m_scale(0)
{
    m_scoreDigits.SetJustify(Number::LEFT);
    m_highScoreDigits.SetJustify(Number::LEFT);
}

void Score::Init()
{
    Engine* pEngine = Engine::Instance();
    m_left = pEngine->GetConfigFloat("score_left");
    m_top = pEngine->GetConfigFloat("score_top");
    m_z = pEngine->GetConfigFloat("score_z");
    m_scale = pEngine->GetConfigFloat("score_scale");
    m_pHiLabel = new Text3dLeaf("hi");
}

void Score::Reset()
{
    m_score = 0;
    m_scoreDigits.SetNumber(0);
    GameState* pGameState = Engine::Instance()->GetGameState();
    const int saved = SavedHighScore(pGameState->GetFloat(HIGH_SCORE_KEY));
    if (m_highScore > saved)
    {
        // A new high score held unsaved when the new game loaded the file
        // again (Space in the replay), which put back the file's older one:
        // the high score never goes down, so it goes back and is saved now.
        pGameState->Set(HIGH_SCORE_KEY, static_cast<float>(m_highScore));
        pGameState->Save();
    }
    else
    {
        m_highScore = saved;
    }
    m_highScoreDigits.SetNumber(m_highScore);
}

void Score::Set(int n)
{
    m_score = n;
    m_scoreDigits.SetNumber(n);
    if (n > m_highScore)
    {
        m_highScore = n;
        Engine::Instance()->GetGameState()->Set(HIGH_SCORE_KEY, static_cast<float>(n));
        m_highScoreDigits.SetNumber(n);
    }
}

void Score::Draw()
{
    glDisable(GL_DEPTH_TEST);
    glPushMatrix();
    glTranslatef(m_left, m_top, m_z);
    glScalef(m_scale, m_scale, m_scale);
    m_scoreDigits.Draw();

    glTranslatef(0, -1.3f, 0);
    glScalef(0.5f, 0.5f, 0.5f);
    if (m_pHiLabel)
    {
        m_pHiLabel->Draw();
    }

    glTranslatef(1.5f, 0.3f, 0);
    m_highScoreDigits.Draw();
    glPopMatrix();
    glEnable(GL_DEPTH_TEST);
}

} // namespace Trevalder
