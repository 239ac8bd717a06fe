/*
 * Builds a line of 3-D letters. Each character's solid is loaded by name, wrapped by a colourizer
 * and placed at the running x width, and the width then grows by the letter's measured extent or a
 * fixed fallback. The factory holds the colour lists made by Init and uses the current one when a
 * caller passes none. That list's place in its cycle carries on from text to text.
 */
#include "scene/TextFactory.h"

#include "foundation/Matrix.h"
#include "scene/BoundingBox.h"
#include "scene/SolidComposite.h"

#include <cctype>

namespace Trevalder
{

namespace
{

SharedPtr<TextColourizer> ColourList(const std::vector<Colour>& colours)
{
    TextColourizerColourList* pList = new TextColourizerColourList;
    for (const Colour& c : colours)
    {
        pList->AddColour(c);
    }
    return SharedPtr<TextColourizer>(pList);
}

} // namespace

void SingleTextFactory::Init()
{
    m_colourizers.clear();
    m_colourizers.push_back(ColourList({Colour(0, 1, 1, 1), Colour(1, 1, 1, 1), Colour(0, 0, 1, 1)}));
    m_colourizers.push_back(ColourList({Colour(1, 0, 0, 1), Colour(1, 1, 0, 1), Colour(0, 1, 1, 1),
                                        Colour(0, 1, 0, 1), Colour(0, 0, 1, 1), Colour(1, 0.5f, 0, 1),
                                        Colour(1, 0.5f, 1, 1)}));
    // Index 1 is the seven-colour list; before Init the vector is empty and GetCurrentColourizer
    // gives null.
    m_current = 1;
}

TextColourizer* SingleTextFactory::GetCurrentColourizer() const
{
    if (m_current < 0 || m_current >= static_cast<int>(m_colourizers.size()))
    {
        return 0;
    }
    return m_colourizers[m_current].GetPtr();
}

std::string SingleTextFactory::LetterFileName(char c)
{
    std::string name = "_a_.comp";
    // Only the character slot is overwritten, so 'A' yields "_A_.comp".
    name[1] = c;
    return name;
}

float SingleTextFactory::GetCharacterWidth(char c)
{
    return c == ' ' ? 0.5f : 1.0f;
}

float SingleTextFactory::GetCharacterWidth(SolidComponent* pLetter)
{
    BoundingBox box;
    box.SetFromSolid(pLetter);
    // An empty box measures 0 rather than its starting -1000 .. 1000 span
    // turned inside out (-2000), which would pull every later letter far
    // off to the left.
    return box.GetXSize();
}

SharedPtr<SolidComponent> SingleTextFactory::Create(const std::string& text, TextColourizer* pColourizer,
                                                    bool centre)
{
    if (!pColourizer)
    {
        pColourizer = GetCurrentColourizer();
    }
    SolidComposite* pResult = new SolidComposite;
    SharedPtr<SolidComponent> result(pResult);
    Matrix identity;
    identity.identity();
    float width = 0;
    for (char c : text)
    {
        // The cast keeps std::isalnum defined for chars with the high bit set.
        bool hasSolid = std::isalnum(static_cast<unsigned char>(c)) || c == '.';
        SharedPtr<SolidComponent> letter;
        if (hasSolid)
        {
            letter = SolidComponent::LoadSolid(LetterFileName(c));
        }
        if (!letter)
        {
            width += GetCharacterWidth(c);
            continue;
        }
        // With no colourizer at all the bare letter is placed directly.
        SharedPtr<SolidComponent> coloured(pColourizer ? pColourizer->ColourizeCharacter(letter.GetPtr())
                                                       : letter.GetPtr());
        coloured->GetOrientation()->x = width;
        pResult->AddComponent(coloured);
        // Placing the letter under the identity before measuring keeps the measure free of any
        // placement.
        letter->RecalculateAbsoluteCoords(identity);
        // A letter that measures nothing (no solid leaf vertices) advances
        // as a letter without a solid does.
        float measured = GetCharacterWidth(letter.GetPtr());
        width += measured > 0 ? measured : GetCharacterWidth(c);
    }
    if (centre)
    {
        // Example: two letters one unit wide give width 2; they sit at 0 and 1 and move to -1 and
        // 0, spanning -1 to 1.
        for (int i = 0; i < pResult->GetNumChildren(); ++i)
        {
            pResult->GetChild(i)->GetOrientation()->x -= width / 2;
        }
    }
    return result;
}

} // namespace Trevalder
