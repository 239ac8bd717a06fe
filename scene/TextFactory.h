// The factory of 3-D text, reached through
// Singleton<SingleTextFactory>::Instance(); it lives to the end of the
// program.
//
// Create builds a text as one composite of letter solids: the solid for
// character c is the scene file "_c_.comp" (so the full stop is "_._.comp"),
// loaded for every letter; each is wrapped in colours by a colourizer and
// placed at the running width along x, and the running width grows by the
// letter's measured width.  A blank advances 0.5 and makes no solid; any
// character other than a letter, a digit or the full stop advances 1.0 and
// makes no solid, and so does a letter whose solid cannot be loaded (the
// loader has reported it); a letter solid that measures nothing is drawn
// and advances 1.0.  Centred text is shifted left by half its width.
//
// Init makes the two colour lists and makes the second current:
//   0: cyan, white, blue
//   1: red, yellow, cyan, green, blue, orange, pink   (current)
// The current list carries its place from one text to the next.
#ifndef TREVALDER_TEXT_FACTORY_H
#define TREVALDER_TEXT_FACTORY_H

#include "foundation/SharedPtr.h"
#include "scene/TextColourizer.h"

#include <string>
#include <vector>

namespace Trevalder
{

class SolidComponent;

class SingleTextFactory
{
public:
    SingleTextFactory() : m_current(0) {}

    // Makes the colour lists; called once by the engine's data load, before
    // any 3-D text is built.  Calling it again starts the lists afresh.
    void Init();

    // The colourizer used when a caller names none; null before Init.
    TextColourizer* GetCurrentColourizer() const;

    // The letters of the text in one composite (see above); a null
    // colourizer means the current one.
    SharedPtr<SolidComponent> Create(const std::string& text, TextColourizer* pColourizer, bool centre);

    // 0.5 for a blank, 1.0 for any other character.
    static float GetCharacterWidth(char c);
    // The letter's width along x: the extent of its solid leaves' vertices,
    // no orientation applied.  A letter without any such vertex measures 0.
    static float GetCharacterWidth(SolidComponent* pLetter);

    // The scene file of a character's letter solid.
    static std::string LetterFileName(char c);

private:
    std::vector<SharedPtr<TextColourizer>> m_colourizers;
    int m_current;
};

} // namespace Trevalder

#endif
