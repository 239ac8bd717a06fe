// A menu of items, one of them selected, moved through with Previous and
// Next.
//
// Stand-in until menus are built: it has no items and draws nothing.
#ifndef TREVALDER_MENU_H
#define TREVALDER_MENU_H

#include "foundation/SharedPtr.h"

#include <string>

namespace Trevalder
{

class Menu : public Shareable
{
public:
    Menu() : m_selected(0), m_menuTop(0) {}

    virtual void Previous() {}
    virtual void Next() {}
    virtual void Draw() {}
    virtual bool Load(const std::string&) { return false; }
    virtual int Size() const = 0;

    int GetSelected() const { return m_selected; }
    void SetSelected(int selected) { m_selected = selected; }
    void SetMenuTop(float top) { m_menuTop = top; }

private:
    int m_selected;
    float m_menuTop;
};

} // namespace Trevalder

#endif
