// Hurts a character once per contact: the first frame of a touch sets the
// character's pain action, later frames of the same touch do nothing, and a
// frame without the touch ends it, so the next touch hurts again.
#ifndef TREVALDER_HURT_ON_CONTACT_H
#define TREVALDER_HURT_ON_CONTACT_H

namespace Trevalder
{

class CharacterGameObject;

class HurtOnContact
{
public:
    HurtOnContact() : m_touching(false) {}

    // The character touching this frame, or null for no touch.
    void Touch(CharacterGameObject* pCharacter);
    bool IsTouching() const { return m_touching; }

private:
    bool m_touching;
};

} // namespace Trevalder

#endif
