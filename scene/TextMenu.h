// A menu of 3-D text lines (Text3dLeaf), read from a menu file and its
// language-prefixed text file.
//
// Menu file (versioned): the number of items, then the name of the menu
// text file.  The text file opened is the value of configuration key
// "language", "-" and that name; after its version it holds one line per
// item, the item's text, in order.  Each line becomes a Text3dLeaf, centred
// and coloured by the text factory's current colourizer.
#ifndef TREVALDER_TEXT_MENU_H
#define TREVALDER_TEXT_MENU_H

#include "scene/Menu.h"

#include <vector>

namespace Trevalder
{

class TextMenu : public Menu
{
public:
    // Appends the menu file's items after those already there.  False after
    // the first problem is reported ("Couldn't open menu file.", "Expected
    // number of menu items.", "Expected menu text filename.", "Couldn't
    // open menu text file.", "Failed to load menu text."); the items read
    // before a missing line stay.
    bool Load(const std::string& menuFile) override;
    int Size() const override { return static_cast<int>(m_items.size()); }
    SharedPtr<SolidComponent> GetItem(int i) const override;
    void DrawItem(int i) override;
    // A solid block around the item where it is drawn (for a text item, the
    // box around its letters, turned as Text3dLeaf::Draw turns them).
    void PickDrawItem(int i) override;

    // Appends an item, enabled; returns its index.
    int AddItem(SharedPtr<SolidComponent> pItem);

private:
    std::vector<SharedPtr<SolidComponent>> m_items;
};

} // namespace Trevalder

#endif
