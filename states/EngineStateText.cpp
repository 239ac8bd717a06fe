/*
 * Draws the shared layout for the between-level screens and counts their time. The constructor
 * places the fixed camera. SetActive resets the count and the letterbox. Draw renders the
 * background, the camera, the light and the raised text, then counts the frame and calls
 * TimerExpired once the time limit has passed. GetCharacter builds display characters from the
 * character library.
 */
#include "states/EngineStateText.h"

#include "engine/Engine.h"
#include "engine/FirstPersonCamera.h"
#include "world/CharacterGameObject.h"
#include "world/CharacterManager.h"

#include <GL/gl.h>

namespace Trevalder
{

namespace
{
// The background reaches past the view on every side.
const float BG_TOP = -3;
const float BG_LEFT = -3;
const float BG_BOTTOM = 19;
const float BG_RIGHT = 28;
} // namespace

EngineStateText::EngineStateText()
    : m_pCamera(new FirstPersonCamera), m_textHeight(1.2f), m_timeLimit(10.0f), m_elapsedTime(0)
{
    Orientation o;
    // Places the camera 8 units along z and turns it 180 degrees.
    o.z = 8;
    o.SetYRot(180);
    m_pCamera->SetOrientation(o);
}

EngineStateText::~EngineStateText()
{
}

void EngineStateText::SetActive(bool active)
{
    m_elapsedTime = 0;
    GetEngine()->SetLetterbox(active);
    if (active)
    {
        m_lighting.Init();
    }
}

void EngineStateText::DrawBg()
{
    // Depth writes are off, so the background never hides anything drawn after it.
    glDepthMask(GL_FALSE);
    m_background.Draw(BG_TOP, BG_LEFT, BG_BOTTOM, BG_RIGHT);
    glDepthMask(GL_TRUE);
}

void EngineStateText::Draw()
{
    glPushMatrix();
    DrawBg();
    m_pCamera->Update();
    m_pCamera->Draw();
    m_lighting.DrawLight();
    m_textOrientation.Draw();
    if (m_pText)
    {
        glPushMatrix();
        glTranslatef(0, m_textHeight, 0);
        m_pText->Draw();
        glPopMatrix();
    }
    glPopMatrix();
    // Time is counted after drawing, so the frame that passes the limit is still drawn in full.
    if (CountTime())
    {
        TimerExpired();
    }
}

bool EngineStateText::CountTime()
{
    m_elapsedTime += GetEngine()->GetDeltaTime();
    return m_elapsedTime > m_timeLimit;
}

SharedPtr<CharacterGameObject> GetCharacter(const std::string& id)
{
    // A new object is returned even when the library has no character of that id.
    SharedPtr<CharacterGameObject> pCharacter = new CharacterGameObject;
    SharedPtr<Character> pMesh = CharacterManager::Instance()->GetCharacter(id);
    if (pMesh)
    {
        pCharacter->AddMesh(pMesh.GetPtr());
    }
    return pCharacter;
}

} // namespace Trevalder
