/*
 * Base camera behaviour: held-button mouse tracking that turns moves into OnMouseDrag calls, the
 * counted player reference, and the gluLookAt helper.
 */
#include "engine/Camera.h"

#include "world/CharacterGameObject.h"

#include <GL/glu.h>

#include <cmath>

namespace Trevalder
{

Camera::Camera()
    : m_lastMouseX(0), m_lastMouseY(0), m_dragged(false), m_buttonDown(false), m_modifier(false)
{
}

Camera::~Camera() {}

void Camera::Reset()
{
    m_buttonDown = false;
    m_modifier = false;
}

void Camera::SetPlayer(CharacterGameObject* pPlayer)
{
    m_pPlayer = pPlayer;
}

CharacterGameObject* Camera::GetPlayer()
{
    return m_pPlayer.GetPtr();
}

void Camera::MousePos(int x, int y)
{
    if (!m_buttonDown)
    {
        // Until the button is held, each move only tracks the pointer, so the first drag measures
        // from the last position seen before the press.
        m_dragged = false;
        m_lastMouseX = x;
        m_lastMouseY = y;
        return;
    }
    int dx = x - m_lastMouseX;
    // Moving from (100, 200) to (103, 198) gives dx 3 and dy 2, which is a drag.
    int dy = m_lastMouseY - y;
    if (std::fabs(static_cast<float>(dx)) > 1.0f || std::fabs(static_cast<float>(dy)) > 1.0f)
    {
        m_dragged = true;
        m_lastMouseX = x;
        m_lastMouseY = y;
        OnMouseDrag(dx, dy);
        return;
    }
    // A small move clears m_dragged even after a drag, so the flag tells only whether the latest
    // move dragged.
    m_dragged = false;
}

void Camera::MouseButton(bool down, bool modifier, bool)
{
    if (down)
    {
        m_buttonDown = true;
        m_modifier = modifier;
    }
    else
    {
        m_buttonDown = false;
    }
}

void Camera::LookAt(const VertexBase& target)
{
    m_lookAt = target;
    gluLookAt(m_orientation.x, m_orientation.y, m_orientation.z, target.x, target.y, target.z, 0, 1, 0);
}

Orientation* Camera::GetPlayerOrientation()
{
    return m_pPlayer ? m_pPlayer->GetOrientation() : 0;
}

} // namespace Trevalder
