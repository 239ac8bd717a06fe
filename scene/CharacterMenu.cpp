/*
 * A horizontal Menu whose items are shared character objects. Each item is drawn as a spinning
 * model and picked through its collision box. AddCharacter adds a Menu enabled flag alongside each
 * character.
 */
#include "scene/CharacterMenu.h"

#include "scene/BoundingBox.h"
#include "world/CharacterGameObject.h"
#include "world/HeightServer.h"

#include <GL/gl.h>

namespace Trevalder
{

namespace
{
const float TURN_SPEED = 20.0f;
} // namespace

CharacterMenu::CharacterMenu()
{
    SetVertical(false);
}

CharacterMenu::~CharacterMenu()
{
}

void CharacterMenu::AddCharacter(CharacterGameObject* pCharacter)
{
    m_characters.push_back(SharedPtr<CharacterGameObject>(pCharacter));
    AddEnabledFlag();
}

void CharacterMenu::Clear()
{
    m_characters.clear();
}

void CharacterMenu::DrawItem(int i)
{
    // Skips indices the menu rejects and empty entries.
    if (!IsItem(i) || !m_characters[i])
    {
        return;
    }
    CharacterGameObject* pCharacter = m_characters[i].GetPtr();
    glPushMatrix();
    glTranslatef(0, -2, 8);
    // Setting the spin and recalculating on every draw advances the model one frame per DrawItem
    // call.
    pCharacter->SetYRotateVel(TURN_SPEED);
    pCharacter->Recalculate();
    pCharacter->Draw();
    glPopMatrix();
}

void CharacterMenu::PickDrawItem(int i)
{
    if (!IsItem(i) || !m_characters[i])
    {
        return;
    }
    // Picking draws the solid box in place of the model.
    const HeightServer* pVolume = m_characters[i]->GetCollisionVol();
    if (pVolume)
    {
        pVolume->GetBoundingBox().DrawSolid();
    }
}

} // namespace Trevalder
