/*
 * Builds a menu of 3-D text items. Load reads the item count and a text file name, then loads that
 * many Text3dLeaf lines one after another from the single language-prefixed text file. Items are
 * held in order, with an enabled flag added for each. Drawing goes to the item itself, and picking
 * draws a solid box over the item's letters, turned as Text3dLeaf::Draw turns them.
 */
#include "scene/TextMenu.h"

#include "foundation/File.h"
#include "scene/BoundingBox.h"
#include "scene/SolidComposite.h"
#include "scene/TextLeaf.h"

#include <GL/gl.h>

namespace Trevalder
{

namespace
{

// The box around a text's letters, each letter at its place along the line.
// (A box grown over the text node itself would hold nothing: the node is no
// composite, and a box over its letters alone would pile them at one place.)
BoundingBox LettersBox(SolidComponent* pLetters)
{
    BoundingBox box;
    SolidComposite* pComposite = dynamic_cast<SolidComposite*>(pLetters);
    // A letters node that is not a composite ends the loop at once, leaving the box empty.
    for (int i = 0; pComposite && i < pComposite->GetNumChildren(); ++i)
    {
        SolidComponent* pLetter = pComposite->GetChild(i).GetPtr();
        BoundingBox letterBox;
        letterBox.SetFromSolid(pLetter);
        // Only letters with content are moved to their place along the line and merged.
        if (pLetter && !letterBox.IsEmpty())
        {
            const Orientation* pPlace = pLetter->GetOrientation();
            letterBox.Translate(pPlace->x, pPlace->y, pPlace->z);
            box.Union(letterBox);
        }
    }
    return box;
}

} // namespace

bool TextMenu::Load(const std::string& menuFile)
{
    File file;
    if (!file.OpenRead(menuFile))
    {
        file.ReportError("Couldn't open menu file.");
        return false;
    }
    int count = 0;
    if (!file.ExpectInteger(&count, "Expected number of menu items."))
    {
        return false;
    }
    std::string textFile;
    if (!file.ExpectDataLine(&textFile, "Expected menu text filename."))
    {
        return false;
    }
    File text;
    if (!text.OpenRead(LanguageFileName(textFile)))
    {
        text.ReportError("Couldn't open menu text file.");
        return false;
    }
    // All items share one open file, so each Load takes the next line; a count of zero or less
    // adds nothing and still succeeds.
    for (int i = 0; i < count; ++i)
    {
        Text3dLeaf* pItem = new Text3dLeaf;
        SharedPtr<SolidComponent> item(pItem);
        if (!pItem->Load(&text))
        {
            text.ReportError("Failed to load menu text.");
            return false;
        }
        AddItem(item);
    }
    return true;
}

int TextMenu::AddItem(SharedPtr<SolidComponent> pItem)
{
    m_items.push_back(pItem);
    AddEnabledFlag();
    // The new item is last, so its index is the new size minus one.
    return static_cast<int>(m_items.size()) - 1;
}

SharedPtr<SolidComponent> TextMenu::GetItem(int i) const
{
    return IsItem(i) ? m_items[i] : SharedPtr<SolidComponent>();
}

void TextMenu::DrawItem(int i)
{
    if (IsItem(i) && m_items[i])
    {
        m_items[i]->Draw();
    }
}

void TextMenu::PickDrawItem(int i)
{
    if (!IsItem(i) || !m_items[i])
    {
        return;
    }
    Text3dLeaf* pText = dynamic_cast<Text3dLeaf*>(m_items[i].GetPtr());
    // A text item is measured by its letters only; any other item by its own solid, the path
    // below.
    BoundingBox box = pText ? LettersBox(pText->GetLetters().GetPtr()) : BoundingBox();
    if (!pText)
    {
        box.SetFromSolid(m_items[i].GetPtr());
    }
    if (box.IsEmpty())
    {
        return;
    }
    glPushMatrix();
    if (pText)
    {
        // Where Text3dLeaf::Draw puts the letters.
        glRotatef(90, 1, 0, 0);
    }
    box.DrawSolid();
    glPopMatrix();
}

} // namespace Trevalder
