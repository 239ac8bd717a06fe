// A menu of game characters shown side by side, each turning on the spot
// while it is drawn.  Nothing in the game builds one yet; it is the menu a
// character choice would use.
#ifndef TREVALDER_CHARACTER_MENU_H
#define TREVALDER_CHARACTER_MENU_H

#include "scene/Menu.h"

#include <vector>

namespace Trevalder
{

class CharacterGameObject;

class CharacterMenu : public Menu
{
public:
    // Horizontal.
    CharacterMenu();
    ~CharacterMenu() override;

    // Appends the character (one more reference), enabled.
    void AddCharacter(CharacterGameObject* pCharacter);
    // Lets go of every character; the enabled flags stay.
    void Clear() override;
    int Size() const override { return static_cast<int>(m_characters.size()); }
    // Character i, 8 units in front and 2 below, turning 20 degrees a second
    // and advanced by one frame.
    void DrawItem(int i) override;
    // The box of character i's collision volume as a solid block; nothing
    // while it has none (dead or fading).
    void PickDrawItem(int i) override;

private:
    std::vector<SharedPtr<CharacterGameObject>> m_characters;
};

} // namespace Trevalder

#endif
