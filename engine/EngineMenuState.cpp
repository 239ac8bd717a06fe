/*
 * Draws a menu screen's scrolling background with depth writes off, then updates and draws a
 * camera placed on the Z axis and turned 180 degrees about Y. The camera stands at 8 until Load
 * moves it to "menu_z". Stick input goes through a latch: a reading within 0.00005 of zero counts
 * as centred, and only the first reading past that after a centred one moves the menu. Key presses
 * move the menu directly.
 */
#include "engine/EngineMenuState.h"

#include "engine/Engine.h"
#include "engine/FirstPersonCamera.h"
#include "scene/Attrib.h"
#include "scene/Menu.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdlib>

namespace Trevalder
{

namespace
{
void PlaceCamera(Camera* pCamera, float z)
{
    Orientation o;
    o.z = z;
    o.SetYRot(180);
    pCamera->SetOrientation(o);
}
} // namespace

EngineMenuState::EngineMenuState()
    : m_stickCentred(1), m_menuTop(0), m_pCamera(new FirstPersonCamera)
{
    PlaceCamera(m_pCamera.GetPtr(), 8);
}

EngineMenuState::~EngineMenuState()
{
}

bool EngineMenuState::Load()
{
    Engine* pEngine = GetEngine();
    if (!m_background.Load(pEngine->GetConfigValue("file_bg"), ""))
    {
        return false;
    }
    m_pBackgroundScroll = new TextureScrollAttrib(pEngine->GetConfigFloat("file_bg_x"),
                                                  pEngine->GetConfigFloat("file_bg_y"), 0);
    PlaceCamera(m_pCamera.GetPtr(), pEngine->GetConfigFloat("menu_z"));
    return true;
}

void EngineMenuState::Draw()
{
    // Depth writes are off only while the background is drawn, so it cannot hide the camera's
    // scene drawn after it.
    glDepthMask(GL_FALSE);
    if (m_pBackgroundScroll)
    {
        m_pBackgroundScroll->Draw();
    }
    m_background.Draw(-5, -5, 20, 25);
    if (m_pBackgroundScroll)
    {
        m_pBackgroundScroll->Restore();
    }
    glDepthMask(GL_TRUE);
    m_pCamera->Update();
    m_pCamera->Draw();
}

void EngineMenuState::JoyY(float y)
{
    if (std::fabs((double)y) < 0.00005)
    {
        m_stickCentred = 1;
        return;
    }
    if (!m_stickCentred)
    {
        // Trace: 0 sets the latch, 0.4 then moves to the previous item and clears the latch, and a
        // following 0.6 does nothing until the stick comes back near 0.
        return;
    }
    // The latch is cleared even when no menu is set.
    m_stickCentred = 0;
    if (!m_pMenu)
    {
        return;
    }
    if (y > 0)
    {
        m_pMenu->Previous();
    }
    else
    {
        m_pMenu->Next();
    }
}

// Keys are discrete presses (the key map swallows the keyboard's repeats):
// they move the menu at once and leave the stick's latch alone, so neither a
// cleared latch nor a stick held over keeps a key press from moving it.
void EngineMenuState::PlusUp(bool pressed)
{
    if (pressed && m_pMenu)
    {
        m_pMenu->Previous();
    }
}

void EngineMenuState::PlusDown(bool pressed)
{
    if (pressed && m_pMenu)
    {
        m_pMenu->Next();
    }
}

void EngineMenuState::PlusLeft(bool pressed)
{
    JoyX(pressed ? -1.0f : 0.0f);
}

void EngineMenuState::PlusRight(bool pressed)
{
    JoyX(pressed ? 1.0f : 0.0f);
}

SharedPtr<Menu> EngineMenuState::GetMenu() const
{
    return m_pMenu;
}

void EngineMenuState::SetMenu(SharedPtr<Menu> pMenu)
{
    m_pMenu = pMenu;
}

} // namespace Trevalder
