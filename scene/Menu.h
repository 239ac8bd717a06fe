// Menus: a list of items drawn one under the other (or side by side), one
// of them selected, with a window of five visible items that scrolls with
// the selection, a flag per item that dims the disabled ones, and a pick
// mode that draws each item as a solid box.
//
// Draw draws every item in turn, 2 units apart (down, or to the right when
// not vertical), shifted by the menu top: 2 units for every item scrolled
// out of the window.  Each item is drawn in the colour (1, 1, 1) when
// selected and (0, 0, 0) otherwise, at alpha 1 when enabled and 0.3 when
// not, pushed on the engine's colour stack (which multiplies it with the
// colours of the item itself and below it); the engine's frame has alpha
// blending on, so a disabled item shows faint.
//
// The selection moves one item at a time with Previous and Next and stops
// at the ends.  Indices out of the items (selection, flags, items) are
// ignored: such a change does nothing and such a query answers as for a
// disabled, absent item.
#ifndef TREVALDER_MENU_H
#define TREVALDER_MENU_H

#include "foundation/SharedPtr.h"
#include "scene/SolidComponent.h"

#include <string>
#include <vector>

namespace Trevalder
{


class Menu : public Shareable
{
public:
    Menu() : m_selected(0), m_top(0), m_menuTop(0), m_pickMode(false), m_vertical(true) {}
    ~Menu() override {}

    virtual void Previous();
    virtual void Next();
    virtual void Draw();
    // Fills the menu from a file; the base has nothing to read.
    virtual bool Load(const std::string&) { return true; }
    virtual int Size() const = 0;
    virtual void Clear() {}
    // Item i, null when there is none.
    virtual SharedPtr<SolidComponent> GetItem(int) const { return SharedPtr<SolidComponent>(); }
    virtual void DrawItem(int i) = 0;
    virtual void PickDrawItem(int i) = 0;
    // Scrolls the window so that the selected item is one of the five shown.
    virtual void EnsureVisible();

    // Selects item i (ignored when there is no item i) and scrolls to it.
    void SetSelected(int i);
    // The selected item's index.
    int Choose() const { return m_selected; }
    int GetTop() const { return m_top; }
    float GetMenuTop() const { return m_menuTop; }
    void SetMenuTop(float menuTop) { m_menuTop = menuTop; }
    void SetVertical(bool vertical) { m_vertical = vertical; }
    bool IsVertical() const { return m_vertical; }
    void SetPickMode(bool pickMode) { m_pickMode = pickMode; }
    bool IsPickMode() const { return m_pickMode; }
    // False for an index without an item.
    bool IsEnabled(int i) const;
    void SetEnabled(int i, bool enabled);
    void EnableAll(bool enabled);

    static const int VISIBLE_ITEMS = 5;

protected:
    // Adds the flag of a new item, enabled.
    void AddEnabledFlag() { m_enabled.push_back(true); }
    bool IsItem(int i) const { return i >= 0 && i < Size(); }

private:
    int m_selected;
    int m_top;
    float m_menuTop;
    bool m_pickMode;
    bool m_vertical;
    std::vector<bool> m_enabled;
};

} // namespace Trevalder

#endif
