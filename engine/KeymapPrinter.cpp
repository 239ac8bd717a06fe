/*
 * Draws the key help, either as tinted key caps carrying each bound character or as two joystick
 * icons, with captions read from a language text file. It also restarts a particle burst when a
 * shown key gets a new character. Init loads the three icons, five captions and the burst. Draw
 * chooses a layout by m_mode. DrawKeyboard adds the caps through AddKey, draws the captions, then
 * has CheckRebinding compare the bound characters with m_shownKeys and call ShowEffect for each
 * change.
 */
#include "engine/KeymapPrinter.h"

#include "engine/Engine.h"
#include "foundation/File.h"
#include "foundation/ReportError.h"
#include "scene/ParticleCount.h"
#include "scene/SolidComponent.h"
#include "scene/TextWriter.h"

#include <GL/gl.h>

namespace Trevalder
{

namespace
{

const float MENU_CAPTION_SCALE = 0.7f;
// Both the side of each joystick icon and the offset Draw adds to x before the joystick layout.
const float BUTTON_SIZE = 1.5f;
// Handed to the burst maker as the burst's maximum speed and time.
const float PARTICLE_SPEED = 10.0f;
const float PARTICLE_TIME = 10.0f;

// One keyboard cap: its function, its cell offset from Draw's x and y, its tint, and whether its
// letter is black (true) or white.
struct ShownKey
{
    Keymap::FunctionName function;
    float column, row;
    float r, g, b;
    bool darkLetter;
};

const ShownKey KEYBOARD_KEYS[] = {
    {Keymap::PLUS_UP, 2.5f, 0, 1, 1, 1, true},
    {Keymap::PLUS_DOWN, 2.5f, 2, 1, 1, 1, true},
    {Keymap::PLUS_LEFT, 1.5f, 1, 1, 1, 1, true},
    {Keymap::PLUS_RIGHT, 3.5f, 1, 1, 1, 1, true},
    {Keymap::Z, 0, 1, 1, 0.2f, 0.2f, false},
    {Keymap::BLUE, 0, 0, 0.2f, 0.2f, 1, false},
};

// The functions whose rebinding restarts the burst, in the order checked.
const Keymap::FunctionName CHECKED_KEYS[] = {Keymap::PLUS_UP, Keymap::PLUS_DOWN, Keymap::PLUS_LEFT,
                                             Keymap::PLUS_RIGHT, Keymap::BLUE, Keymap::Z};

// The character the engine's key map gives the function, or a space when the engine holds no key
// map.
char BoundChar(Keymap::FunctionName f)
{
    Keymap* pKeymap = Engine::Instance()->GetKeymap();
    return pKeymap ? pKeymap->GetChar(f) : ' ';
}

} // namespace

KeymapPrinter::KeymapPrinter() : m_mode(KEYBOARD)
{
}

KeymapPrinter::~KeymapPrinter()
{
}

bool KeymapPrinter::Init()
{
    Engine* pEngine = Engine::Instance();
    if (!m_keyIcon.Load(pEngine->GetConfigValue("button"), pEngine->GetConfigValue("button_alpha")))
    {
        pEngine->ReportError("Couldn't load button icon.");
        return false;
    }
    if (!m_joyAIcon.Load(pEngine->GetConfigValue("joy_a"), pEngine->GetConfigValue("joy_a_alpha")))
    {
        pEngine->ReportError("Couldn't load joystick button A icon.");
        return false;
    }
    if (!m_joyBIcon.Load(pEngine->GetConfigValue("joy_b"), pEngine->GetConfigValue("joy_b_alpha")))
    {
        pEngine->ReportError("Couldn't load joystick button B icon.");
        return false;
    }
    File file;
    if (!file.OpenRead(LanguageFileName(pEngine->GetConfigValue("keys_text"))))
    {
        pEngine->ReportError("Couldn't open keys text file.");
        return false;
    }
    struct Caption
    {
        TextLeaf* pLeaf;
        const char* failure;
    };
    // Records are read from the file in this array's order, so reordering the entries would give
    // captions the wrong text.
    const Caption captions[] = {
        {&m_actionCaption, "Couldn't load text for action key."},
        {&m_viewCaption, "Couldn't load text for view key."},
        {&m_menuCaption, "Couldn't load text for menu key."},
        {&m_joyActionCaption, "Couldn't load text for j/s Action."},
        {&m_joyViewCaption, "Couldn't load text for j/s View."},
    };
    for (const Caption& caption : captions)
    {
        if (!caption.pLeaf->Load(&file))
        {
            pEngine->ReportError(caption.failure);
            return false;
        }
    }
    SharedPtr<SolidComponent> particle = SolidComponent::LoadSolid(pEngine->GetConfigValue("key_particle"));
    if (!particle)
    {
        ReportError("Bad particle name for keymap.");
        return false;
    }
    float n = pEngine->GetConfigFloat("key_num_particles");
    const float most = static_cast<float>(MAX_PARTICLE_COUNT);
    // Beyond what a burst may hold, the count would not fit the conversion (or
    // the memory); what is not a number counts as none.
    if (!(n >= -most && n <= most))
    {
        // A value above the range becomes the largest count; anything else out of range, NaN
        // included since all its comparisons are false, becomes 0. For example 1e12 gives
        // MAX_PARTICLE_COUNT.
        n = n > 0 ? most : 0;
    }
    // The cast drops the fraction, so 2.7 particles make 2.
    int count = static_cast<int>(n);
    if (count == 0)
    {
        return false;
    }
    // Make gives null when no maker is installed, and SetEffect then holds no burst; Draw and
    // ShowEffect both check for that.
    SetEffect(ParticleBurst::Make(count, particle, PARTICLE_SPEED, PARTICLE_TIME));
    return true;
}

void KeymapPrinter::SetEffect(ParticleBurst* pEffect)
{
    m_pEffect = pEffect;
}

void KeymapPrinter::Draw(float x, float y)
{
    if (m_mode == JOYSTICK)
    {
        // The joystick layout starts one button width to the right of x.
        DrawJoystick(x + BUTTON_SIZE, y);
    }
    else if (m_mode == KEYBOARD)
    {
        DrawKeyboard(x, y);
    }
    // The burst is advanced and drawn in either mode, so it plays on after a switch to the
    // joystick layout.
    if (m_pEffect)
    {
        m_pEffect->Draw();
    }
}

void KeymapPrinter::DrawJoystick(float x, float y)
{
    // TexturedQuad takes y before x, as in AddKey. Button B begins at button A's far corner, so
    // the two touch only at that corner.
    m_joyAIcon.Draw(y, x, y + BUTTON_SIZE, x + BUTTON_SIZE);
    m_joyBIcon.Draw(y + BUTTON_SIZE, x + BUTTON_SIZE, y + 2 * BUTTON_SIZE, x + 2 * BUTTON_SIZE);
    // The batch covers both caption draws and ends when it goes out of scope.
    TextBatch captions(Engine::Instance()->GetTextWriter());
    m_joyActionCaption.Draw();
    m_joyViewCaption.Draw();
}

void KeymapPrinter::DrawKeyboard(float x, float y)
{
    // The caps in one draw, then their letters in one and the captions in
    // one: the same pixels as drawing key after key, since no letter reaches
    // another key's cap, for a fraction of the driver's work.
    TextWriter* pWriter = Engine::Instance()->GetTextWriter();
    {
        // The caps are drawn before the batch of their letters ends.
        TextBatch letters(pWriter);
        for (const ShownKey& key : KEYBOARD_KEYS)
        {
            AddKey(BoundChar(key.function), key.r, key.g, key.b, key.darkLetter, x + key.column, y + key.row, 1);
        }
        m_keyIcon.DrawAdded();
    }
    {
        TextBatch captions(pWriter);
        m_actionCaption.Draw();
        m_viewCaption.Draw();
        // The push and pop keep the 0.7 scale to the menu caption alone.
        glPushMatrix();
        glScalef(MENU_CAPTION_SCALE, MENU_CAPTION_SCALE, MENU_CAPTION_SCALE);
        m_menuCaption.Draw();
        glPopMatrix();
    }
    // Runs only from the keyboard layout, so a rebinding made while the joystick layout shows is
    // noticed at the next keyboard drawing.
    CheckRebinding();
}

void KeymapPrinter::DrawOneKey(char c, float r, float g, float b, bool darkLetter, float x, float y, float size)
{
    // The key gets its own batch, begun here and ended on return after the cap is drawn.
    TextBatch letter(Engine::Instance()->GetTextWriter());
    AddKey(c, r, g, b, darkLetter, x, y, size);
    m_keyIcon.DrawAdded();
}

void KeymapPrinter::AddKey(char c, float r, float g, float b, bool darkLetter, float x, float y, float size)
{
    Engine* pEngine = Engine::Instance();
    // Each colour push is popped before the next one, so the cap's tint never reaches the letter
    // or later drawing.
    pEngine->PushColour(r, g, b, 1);
    m_keyIcon.Add(y, x, y + size, x + size);
    pEngine->PopColour();
    float shade = darkLetter ? 0.0f : 1.0f;
    pEngine->PushColour(shade, shade, shade, 1);
    TextWriter* pWriter = pEngine->GetTextWriter();
    // Without a text writer the cap is still added, without its letter.
    if (pWriter)
    {
        char text[2] = {c, 0};
        // The letter is placed with its middle at x + 0.25, so a character 0.2 wide starts at x +
        // 0.15.
        pWriter->PrintNoBlend(x + 0.25f - 0.5f * pWriter->GetCharacterWidth(c), y, text);
    }
    pEngine->PopColour();
}

void KeymapPrinter::CheckRebinding()
{
    for (Keymap::FunctionName f : CHECKED_KEYS)
    {
        char c = BoundChar(f);
        std::map<Keymap::FunctionName, char>::iterator it = m_shownKeys.find(f);
        if (it == m_shownKeys.end())
        {
            // A function seen for the first time only records its character, so the first drawing
            // never restarts the burst.
            m_shownKeys[f] = c;
        }
        else if (it->second != c)
        {
            // Each changed key resets the burst again, so two keys rebound between drawings
            // restart it twice in one frame.
            ShowEffect(c);
            it->second = c;
        }
    }
}

void KeymapPrinter::ShowEffect(char)
{
    if (m_pEffect)
    {
        // The burst restarts at the same fixed point whichever key changed.
        m_pEffect->Reset(VertexBase(0, 4, -4));
    }
}

} // namespace Trevalder
