// Colourizers wrap the letters of 3-D text (and the particles of multicolour
// explosions) in colour decorators.  A TextColourizer turns one solid into a
// new composite, placed where the solid was, whose elements -- the solid's
// children, or the solid itself when it has none -- are each wrapped by
// ColourizeElement.  TextColourizerColourList cycles through a list of
// colours, stepping to the next one before each solid it colours and
// carrying the cycle on from one text to the next.
#ifndef TREVALDER_TEXT_COLOURIZER_H
#define TREVALDER_TEXT_COLOURIZER_H

#include "foundation/SharedPtr.h"
#include "scene/Colour.h"

#include <vector>

namespace Trevalder
{

class SolidComponent;

class TextColourizer : public Shareable
{
public:
    ~TextColourizer() override {}

    // A new composite of the solid's coloured elements (the caller holds it).
    virtual SolidComponent* ColourizeCharacter(SolidComponent* pSolid);
    virtual SharedPtr<SolidComponent> ColourizeElement(SharedPtr<SolidComponent> pElement) = 0;
};

class TextColourizerColourList : public TextColourizer
{
public:
    TextColourizerColourList() : m_counter(0) {}

    void AddColour(const Colour& colour) { m_colours.push_back(colour); }

    // Steps to the next colour (back to the first after the last), then
    // colours the solid.  The list must hold a colour.
    SolidComponent* ColourizeCharacter(SolidComponent* pSolid) override;
    // A colour decorator of the current colour around the element.
    SharedPtr<SolidComponent> ColourizeElement(SharedPtr<SolidComponent> pElement) override;

    const Colour& GetCurrentColour() const { return m_colours[m_counter]; }

private:
    std::vector<Colour> m_colours;
    int m_counter;
};

} // namespace Trevalder

#endif
