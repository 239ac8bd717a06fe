// The key map: keyboard characters bound to the twelve pad functions.
//
// The bindings live in a small configuration file (entry key: the function
// number; value: one character, or a decimal character code).  Load binds
// functions 0 to 7 and 11 from it; a bound key reaching OnKey calls the
// engine's pad operation with its up or down state, swallowing the
// keyboard's auto-repeat; SetKey binds a new key and saves the file at once.
// There are no built-in bindings: until Load succeeds no key does anything.
// A file that is there but cannot be opened (no permission to read it, or
// not a plain file), or whose reading fails (a failing disk), is left
// exactly as it is: the default key map packed with the data
// ("default_keymap.cfg") is played with instead, and saving over the file
// is refused, with a report, until a later Load reads it.
#ifndef TREVALDER_KEYMAP_H
#define TREVALDER_KEYMAP_H

#include "engine/Pad.h"
#include "foundation/ConfigFile.h"

#include <map>
#include <string>

namespace Trevalder
{

// n in decimal.
std::string toStr(int n);
// The character a key map value names: ' ' for an empty value, the
// lower-cased character for one character, else a decimal code cut to a
// signed 8-bit char.
char toChar(const std::string& s);

class Keymap
{
public:
    // The pad's buttons by the numbers of the file (PLUS_UP = 0 ... Z = 11).
    enum FunctionName
    {
#define TREVALDER_KEYMAP_FUNCTION(Button, FUNCTION, number) FUNCTION = number,
        TREVALDER_PAD_BUTTONS(TREVALDER_KEYMAP_FUNCTION)
#undef TREVALDER_KEYMAP_FUNCTION
    };

    // The name of the default key map packed with the data.
    static const char* const DEFAULT_FILE;

    bool Load(const std::string& name);
    // False, with a report, for the file Load could not open.
    bool Save(const std::string& name);
    // True when the key is bound (the event is consumed, repeats included).
    bool OnKey(char key, bool down);
    // Binds a key not bound yet and saves the file; false when the key is
    // already bound to any function.
    bool SetKey(char key, FunctionName f);
    // The character the file's entry for the function names.
    char GetChar(FunctionName f) const;

    const std::string& GetFileName() const { return m_fileName; }

private:
    void CallFunction(FunctionName f, bool down);

    std::map<char, FunctionName> m_bindings;
    ConfigFile m_entries;
    std::map<char, bool> m_held;
    std::string m_fileName;
    // The last Load found its file there but could not open or read it.
    bool m_keptAsItIs = false;
};

} // namespace Trevalder

#endif
