/*
 * Binds keyboard characters to pad functions from a configuration file and turns key events into
 * calls on the engine's pad operations. Load fills m_entries and derives m_bindings from them,
 * using the packed default file when the named one cannot be opened. OnKey looks the lower-cased
 * key up in m_bindings and uses m_held to pass each press on once. SetKey changes both maps and
 * saves straight away.
 */
#include "engine/Keymap.h"

#include "engine/Engine.h"
#include "foundation/ReportError.h"
#include "foundation/StringUtils.h"

#include <cctype>

namespace Trevalder
{

namespace
{
// tolower must see a key above 127 as its unsigned value, never as a
// negative char.
char LowerKey(char key)
{
    return (char)std::tolower((unsigned char)key);
}
} // namespace

std::string toStr(int n)
{
    return ToString(n);
}

char toChar(const std::string& s)
{
    if (s.empty())
    {
        return ' ';
    }
    if (s.size() == 1)
    {
        return LowerKey(s[0]);
    }
    // Two or more characters are read as a decimal code, so "10" names code 10 while "7" names the
    // character '7' itself; codes are not lower-cased.
    return (char)(signed char)StringToInt(s);
}

const char* const Keymap::DEFAULT_FILE = "default_keymap.cfg";

bool Keymap::Load(const std::string& name)
{
    bool loaded = m_entries.Load(name);
    // Only a file that could not be opened is kept as it is; one that opened but did not load goes
    // on to the failure report below, without the default file.
    m_keptAsItIs = !loaded && m_entries.GetLoadResult() == ConfigFile::NOT_OPENED;
    if (m_keptAsItIs)
    {
        // Perhaps the player's own bindings, which this account cannot read
        // (or a read of them failed): kept as they are, and the default keys
        // played with.
        ReportError("Couldn't read key config file " + name + " (" + m_entries.GetOpenFailure() +
                    "): it is kept as it is, and the default keys are used without saving.");
        m_entries.Clear();
        loaded = m_entries.LoadPacked(DEFAULT_FILE);
    }
    if (!loaded)
    {
        ReportError("Failed to load key config file " + name);
        return false;
    }
    // YellowDown, YellowLeft and YellowRight are never bound from the file.
    static const FunctionName bound[] = {PLUS_UP, PLUS_DOWN, PLUS_LEFT, PLUS_RIGHT,
                                         RED,     BLUE,      GREEN,     YELLOW_UP, Z};
    for (FunctionName f : bound)
    {
        // Functions are bound in this array's order, so when two entries name the same character
        // the later function takes it, for example Z over RED.
        m_bindings[toChar(m_entries.GetValue(toStr(f)))] = f;
    }
    m_fileName = name;
    return true;
}

bool Keymap::Save(const std::string& name)
{
    if (m_keptAsItIs && name == m_fileName)
    {
        ReportError("Not saving " + name + ": it could not be read, so it is kept as it is.");
        return false;
    }
    if (!m_entries.Save(name))
    {
        ReportError("Failed to save key config file " + name);
        return false;
    }
    m_fileName = name;
    return true;
}

bool Keymap::OnKey(char key, bool down)
{
    char c = LowerKey(key);
    std::map<char, FunctionName>::const_iterator it = m_bindings.find(c);
    if (it == m_bindings.end())
    {
        return false;
    }
    if (down)
    {
        // A down while the key is still marked held is an auto-repeat: it is consumed without a
        // second call to the engine.
        bool& held = m_held[c];
        if (held)
        {
            return true;
        }
        held = true;
    }
    else
    {
        m_held[c] = false;
    }
    CallFunction(it->second, down);
    return true;
}

bool Keymap::SetKey(char key, FunctionName f)
{
    char c = LowerKey(key);
    if (m_bindings.count(c))
    {
        return false;
    }
    char old = (char)(signed char)StringToInt(m_entries.GetValue(toStr(f)));
    // The new key is stored as its decimal code, for example 'w' as "119", which toChar reads back
    // as a code; the function's old key is unbound before the new one is bound.
    m_entries.Set(toStr(f), toStr((signed char)c));
    m_bindings.erase(old);
    m_bindings[c] = f;
    Save(m_fileName);
    return true;
}

char Keymap::GetChar(FunctionName f) const
{
    return toChar(m_entries.GetValue(toStr(f)));
}

void Keymap::CallFunction(FunctionName f, bool down)
{
    Engine* pEngine = Engine::Instance();
    switch (f)
    {
#define TREVALDER_KEYMAP_CALL(Button, FUNCTION, number) \
    case FUNCTION: pEngine->Button(down); break;
        // Each pad button expands to one case that calls the engine operation of the same name.
        TREVALDER_PAD_BUTTONS(TREVALDER_KEYMAP_CALL)
#undef TREVALDER_KEYMAP_CALL
    }
}

} // namespace Trevalder
