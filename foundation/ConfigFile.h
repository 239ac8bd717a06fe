// A map from string keys to string values kept in a small versioned text
// file: the engine's configuration, the saved game state and the key map.
//
// File form: the usual header comments, the version (Save writes
// File::CURRENT_VERSION, Load does not check it), an empty line, then one
// entry per data line: the key, a space or a colon, the value.  A colon stays
// on the key ("a: b" is key "a:" and value "b").  Configuration files are
// always plain files under the data root, never archive items.
//
// Load merges: it sets the file's entries over those held and never clears
// the map.  Save writes every entry in ascending key order and replaces the
// old file only when the whole new one was written.
#ifndef TREVALDER_CONFIG_FILE_H
#define TREVALDER_CONFIG_FILE_H

#include <map>
#include <string>

namespace Trevalder
{

class ConfigFile
{
public:
    typedef std::map<std::string, std::string> Entries;

    ConfigFile();
    virtual ~ConfigFile();

    // False after "Couldn't open config file." (the file is missing or has no
    // version line), or after "No value for KEY in config file." for a line
    // with a key only; entries set before the failing line stay set.
    bool Load(const std::string& name);

    // False after a report when the file cannot be created or written; the
    // old file is then left as it was.  Each line written is also echoed on
    // standard output ("Config file: saving: ").
    bool Save(const std::string& name);

    // The value, or an empty string when the key is absent.
    std::string GetValue(const std::string& key) const;

    // Inserts or replaces; an empty key is ignored.
    void Set(const std::string& key, const std::string& value);
    void Erase(const std::string& key);
    void Clear();

    // Every entry, in ascending key order.
    const Entries& GetEntries() const { return m_entries; }

    // An integrity value over every entry: the 32-bit FNV-1a hash of each key
    // and value in ascending key order, each followed by a zero byte, taken
    // as a signed int.  It depends on the bytes alone, so it is the same on
    // every run and every platform.
    int GetChecksum() const;

private:
    Entries m_entries;
};

} // namespace Trevalder

#endif
