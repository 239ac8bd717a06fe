#include "game/Score.h"

#include "engine/Engine.h"
#include "engine/GameState.h"
#include "scene/TextLeaf.h"

#include <GL/gl.h>
#include <climits>
#include <cstdlib>

namespace Trevalder
{

namespace
{
const char* const HIGH_SCORE_KEY = "hiscore";

float ConfigFloat(const char* key)
{
    return static_cast<float>(std::atof(Engine::Instance()->GetConfigValue(key).c_str()));
}

// The integer part of a saved high score.  The game state is a text file a
// player can edit: a value no int can hold (or no number at all) must not
// reach the conversion, whose result would be undefined.
int SavedHighScore(float saved)
{
    if (!(saved > 0))
    {
        return 0;
    }
    if (saved >= static_cast<float>(INT_MAX))
    {
        return INT_MAX;
    }
    return static_cast<int>(saved);
}
} // namespace

Score::Score() : m_score(0), m_highScore(0), m_left(0), m_top(0), m_z(0), m_scale(0)
{
    m_scoreDigits.SetJustify(Number::LEFT);
    m_highScoreDigits.SetJustify(Number::LEFT);
}

void Score::Init()
{
    m_left = ConfigFloat("score_left");
    m_top = ConfigFloat("score_top");
    m_z = ConfigFloat("score_z");
    m_scale = ConfigFloat("score_scale");
    m_pHiLabel = new Text3dLeaf("hi");
}

void Score::Reset()
{
    m_score = 0;
    m_scoreDigits.SetNumber(0);
    m_highScore = SavedHighScore(Engine::Instance()->GetGameState()->GetFloat(HIGH_SCORE_KEY));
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
