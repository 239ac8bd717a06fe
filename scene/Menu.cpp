/*
 * Base menu behaviour: a selection index, a scroll window that EnsureVisible keeps round the
 * selection, per-item enabled flags, and a Draw that lays out and colours the items. Subclasses
 * supply the items through Size, DrawItem and PickDrawItem.
 */
#include "scene/Menu.h"

#include "engine/Engine.h"

#include <GL/gl.h>

namespace Trevalder
{

namespace
{
const float ITEM_SPACING = 2.0f;
const float DISABLED_ALPHA = 0.3f;
} // namespace

void Menu::Previous()
{
    if (m_selected > 0)
    {
        --m_selected;
    }
    EnsureVisible();
}

void Menu::Next()
{
    // With no items, Size() - 1 is -1 and the selection stays where it is.
    if (m_selected < Size() - 1)
    {
        ++m_selected;
    }
    EnsureVisible();
}

void Menu::EnsureVisible()
{
    // Scrolls one item, and 2 units of menu top, at a time: with top 0 and item 5 selected, top
    // becomes 1 and the menu top 2; moving back to item 0 undoes both.
    if (m_selected - m_top > VISIBLE_ITEMS - 1)
    {
        while (m_selected - m_top > VISIBLE_ITEMS - 1)
        {
            ++m_top;
            m_menuTop += ITEM_SPACING;
        }
    }
    else
    {
        while (m_selected < m_top)
        {
            --m_top;
            m_menuTop -= ITEM_SPACING;
        }
    }
}

void Menu::SetSelected(int i)
{
    if (!IsItem(i))
    {
        return;
    }
    m_selected = i;
    EnsureVisible();
}

bool Menu::IsEnabled(int i) const
{
    // m_enabled grows only through AddEnabledFlag, so an item without a flag counts as disabled.
    return IsItem(i) && i < static_cast<int>(m_enabled.size()) && m_enabled[i];
}

void Menu::SetEnabled(int i, bool enabled)
{
    if (i >= 0 && i < static_cast<int>(m_enabled.size()))
    {
        m_enabled[i] = enabled;
    }
}

void Menu::EnableAll(bool enabled)
{
    for (size_t i = 0; i < m_enabled.size(); ++i)
    {
        m_enabled[i] = enabled;
    }
}

void Menu::Draw()
{
    Engine* pEngine = Engine::Instance();
    glPushMatrix();
    if (m_vertical)
    {
        // A vertical menu moves up by the menu top and a horizontal one moves left, so the
        // window's first item sits where item 0 would be.
        glTranslatef(0, m_menuTop, 0);
    }
    else
    {
        glTranslatef(-m_menuTop, 0, 0);
    }
    int size = Size();
    for (int i = 0; i < size; ++i)
    {
        float alpha = IsEnabled(i) ? 1.0f : DISABLED_ALPHA;
        float shade = i == m_selected ? 1.0f : 0.0f;
        pEngine->PushColour(shade, shade, shade, alpha);
        if (m_pickMode)
        {
            PickDrawItem(i);
        }
        else
        {
            DrawItem(i);
        }
        pEngine->PopColour();
        if (m_vertical)
        {
            glTranslatef(0, -ITEM_SPACING, 0);
        }
        else
        {
            glTranslatef(ITEM_SPACING, 0, 0);
        }
    }
    glPopMatrix();
}

} // namespace Trevalder
