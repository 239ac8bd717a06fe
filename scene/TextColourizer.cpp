/*
 * Wraps each element of a solid in a colour decorator, under a new composite that takes the
 * solid's orientation. The colour-list subclass steps its cycle once per solid, so every element
 * of one letter shares a colour and successive letters move through the list.
 */
#include "scene/TextColourizer.h"

#include "scene/AttribDecorator.h"
#include "scene/SolidComposite.h"

namespace Trevalder
{

SolidComponent* TextColourizer::ColourizeCharacter(SolidComponent* pSolid)
{
    SolidComposite* pResult = new SolidComposite;
    pResult->SetOrientation(*pSolid->GetOrientation());
    if (SolidComposite* pComposite = dynamic_cast<SolidComposite*>(pSolid))
    {
        for (int i = 0; i < pComposite->GetNumChildren(); ++i)
        {
            pResult->AddComponent(ColourizeElement(pComposite->GetChild(i)));
        }
    }
    else
    {
        pResult->AddComponent(ColourizeElement(SharedPtr<SolidComponent>(pSolid)));
    }
    return pResult;
}

SolidComponent* TextColourizerColourList::ColourizeCharacter(SolidComponent* pSolid)
{
    if (m_colours.empty())
    {
        return TextColourizer::ColourizeCharacter(pSolid);
    }
    // Stepping before colouring means a fresh list of three colours gives its letters indices 1,
    // 2, 0, 1 and so on.
    ++m_counter;
    if (m_counter >= static_cast<int>(m_colours.size()))
    {
        m_counter = 0;
    }
    return TextColourizer::ColourizeCharacter(pSolid);
}

SharedPtr<SolidComponent> TextColourizerColourList::ColourizeElement(SharedPtr<SolidComponent> pElement)
{
    AttribDecorator* pDecorator = new AttribDecorator;
    SharedPtr<SolidComponent> result(pDecorator);
    // With no colours the element still gets a decorator, only without a colour attribute.
    if (!m_colours.empty())
    {
        const Colour& colour = GetCurrentColour();
        ColourAttrib* pColour = new ColourAttrib;
        pColour->Set(colour.r, colour.g, colour.b, colour.a);
        pDecorator->SetAttrib(pColour);
    }
    pDecorator->AddComponent(pElement);
    return result;
}

} // namespace Trevalder
