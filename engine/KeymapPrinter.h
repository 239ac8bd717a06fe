// The on-screen key help, reached through Singleton<KeymapPrinter>: either
// the six keyboard keys the player uses -- each a key cap with its bound
// character on it -- or the two joystick buttons, each with captions.  A
// particle burst plays when one of the shown keys has been rebound.
//
// Positions are text cells (columns across, rows down, 0.25 units each).
// Draw(x, y) lays the keyboard out from column x, row y:
//
//   Blue (x, y)         PlusUp    (x + 2.5, y)
//   Z    (x, y + 1)     PlusLeft  (x + 1.5, y + 1)   PlusRight (x + 3.5, y + 1)
//                       PlusDown  (x + 2.5, y + 2)
//
// each cap one cell square: white with a black letter, Z red and Blue blue
// with white letters; then the action and view captions and the menu
// caption (at 0.7 scale).  The caps go to the driver in one draw call, their
// letters in another and the three captions in a third, as pixels the same
// as those of drawing one after another.  The joystick layout puts button A, 1.5 cells
// square, at (x + 1.5, y) and button B diagonally below and to its right,
// then the two joystick captions.  The burst draws after either layout.
// The burst (engine/ParticleBurst.h) is made by the maker the game
// installs; without one the key help has no burst.
//
// Captions come from the keys text file: "language", "-" and the value of
// "keys_text" ("english-keys.text"), versioned, holding five text records
// (column, row, text): action, view, menu, joystick action, joystick view.
//
// The layout shown is the keyboard until SetMode says otherwise.
#ifndef TREVALDER_KEYMAP_PRINTER_H
#define TREVALDER_KEYMAP_PRINTER_H

#include "engine/ParticleBurst.h"
#include "engine/Keymap.h"
#include "foundation/SharedPtr.h"
#include "scene/TextLeaf.h"
#include "scene/TexturedQuad.h"

#include <map>

namespace Trevalder
{

class KeymapPrinter
{
public:
    enum Mode
    {
        JOYSTICK = 0,
        KEYBOARD = 1
    };

    KeymapPrinter();
    ~KeymapPrinter();

    // Loads the icons ("button", "joy_a", "joy_b" with their alpha images),
    // the captions and the burst ("key_num_particles" particles of the solid
    // "key_particle", at most MAX_PARTICLE_COUNT); false after reporting the
    // first failure (a particle count of 0 fails without a report of its
    // own).  With no burst maker installed the key help holds no burst.
    bool Init();

    // Holds the burst (null lets go of the one held).
    void SetEffect(ParticleBurst* pEffect);
    ParticleBurst* GetEffect() const { return m_pEffect.GetPtr(); }

    void Draw(float x, float y);
    void DrawJoystick(float x, float y);
    void DrawKeyboard(float x, float y);
    // One key cap tinted (r, g, b) with its character, size cells square.
    void DrawOneKey(char c, float r, float g, float b, bool darkLetter, float x, float y, float size);
    // Restarts the burst; the key is not used.
    void ShowEffect(char c);

    void SetMode(Mode mode) { m_mode = mode; }
    Mode GetMode() const { return m_mode; }

private:
    KeymapPrinter(const KeymapPrinter&);
    KeymapPrinter& operator=(const KeymapPrinter&);

    // Restarts the burst once for every shown key bound anew since the last
    // keyboard drawing.
    void CheckRebinding();
    // Keeps a key as DrawOneKey draws it: its cap for the icon's next batch,
    // its letter for the text writer's batch, begun by the caller.  The
    // caller draws the caps before it ends the batch, so that the letters
    // lie on them.
    void AddKey(char c, float r, float g, float b, bool darkLetter, float x, float y, float size);

    TexturedQuad m_keyIcon;
    TextLeaf m_actionCaption;
    TextLeaf m_viewCaption;
    TextLeaf m_menuCaption;
    TexturedQuad m_joyAIcon;
    TexturedQuad m_joyBIcon;
    TextLeaf m_joyActionCaption;
    TextLeaf m_joyViewCaption;
    SharedPtr<ParticleBurst> m_pEffect;
    Mode m_mode;
    // The character each shown function had at the last keyboard drawing.
    std::map<Keymap::FunctionName, char> m_shownKeys;
};

} // namespace Trevalder

#endif
