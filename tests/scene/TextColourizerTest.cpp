/*
 * Checks how a colour list turns a letter into coloured parts. The letter's children are each
 * wrapped in a colour decorator, or the whole solid is wrapped when it has no children. ColourOf
 * reads back the colour that a wrapped part was given.
 */
#include "scene/TextColourizer.h"

#include "ai/VisibilityPoint.h"
#include "scene/AttribDecorator.h"
#include "scene/SolidComposite.h"

#include <gtest/gtest.h>

using namespace Trevalder;

namespace
{
// Returns the default Colour when the element isn't a decorator holding a ColourAttrib, so a
// missing wrap fails as a mismatch rather than a crash.
Colour ColourOf(const SharedPtr<SolidComponent>& element)
{
    AttribDecorator* pDecorator = dynamic_cast<AttribDecorator*>(element.GetPtr());
    ColourAttrib* pColour = pDecorator ? dynamic_cast<ColourAttrib*>(pDecorator->GetAttrib().GetPtr()) : 0;
    return pColour ? Colour(pColour->GetR(), pColour->GetG(), pColour->GetB(), pColour->GetA()) : Colour();
}
} // namespace

TEST(TextColourizerColourList, WrapsEachPartOfALetterInTheNextColour)
{
    TextColourizerColourList list;
    list.AddColour(Colour(1, 0, 0, 1));
    list.AddColour(Colour(0, 1, 0, 1));

    SharedPtr<SolidComponent> pLetter(new SolidComposite);
    SolidComposite* pComposite = static_cast<SolidComposite*>(pLetter.GetPtr());
    SharedPtr<SolidComponent> pStroke(new VisibilityPoint);
    pComposite->AddComponent(pStroke);
    pComposite->AddComponent(new VisibilityPoint);
    // Set so that the result can be checked for keeping the letter's placement.
    pLetter->GetOrientation()->x = 2.5f;

    // The cycle steps before colouring: the first letter takes the second colour.
    SharedPtr<SolidComponent> pColoured(list.ColourizeCharacter(pLetter.GetPtr()));
    SolidComposite* pResult = dynamic_cast<SolidComposite*>(pColoured.GetPtr());
    ASSERT_TRUE(pResult);
    EXPECT_FLOAT_EQ(2.5f, pResult->GetOrientation()->x);
    ASSERT_EQ(2, pResult->GetNumChildren());
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(Colour(0, 1, 0, 1), ColourOf(pResult->GetChild(i)));
    }
    // Pointer equality shows that the decorator wraps the original stroke itself, not a copy.
    EXPECT_EQ(pStroke, static_cast<AttribDecorator*>(pResult->GetChild(0).GetPtr())->GetChild(0));

    // A solid without children is wrapped whole, in the colour after.
    SharedPtr<SolidComponent> pDot(new VisibilityPoint);
    SharedPtr<SolidComponent> pColouredDot(list.ColourizeCharacter(pDot.GetPtr()));
    SolidComposite* pDotResult = static_cast<SolidComposite*>(pColouredDot.GetPtr());
    ASSERT_EQ(1, pDotResult->GetNumChildren());
    // With two colours, the second call steps on from green back around to red.
    EXPECT_EQ(Colour(1, 0, 0, 1), ColourOf(pDotResult->GetChild(0)));
}
