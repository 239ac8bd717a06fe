// A map from string keys to string values kept in a small versioned text
// file: the engine's configuration, the saved game state and the key map.
//
// File form: the usual header comments, the version (Save writes
// File::CURRENT_VERSION, Load does not check it), an empty line, then one
// entry per data line: the key, a space or a colon, the value.  A colon stays
// on the key ("a: b" is key "a:" and value "b").  Configuration files are
// plain files under the data root, never archive items; only defaults
// packed with the data are read from the archive (LoadPacked).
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

class File;

class ConfigFile
{
public:
    typedef std::map<std::string, std::string> Entries;

    ConfigFile();
    virtual ~ConfigFile();

    // How the last Load went.
    enum LoadResult
    {
        LOADED,      // read whole
        MISSING,     // nothing there by that name
        NOT_OPENED,  // there, but not opened, or a read failed (see GetOpenFailure)
        READ_IN_PART // opened, but no version line or a bad line
    };

    // False after "Couldn't open config file." (the file is missing, cannot
    // be opened, is not a plain file, or has no version line), after
    // "Couldn't read config file." when a read of it failed, or after "No
    // value for KEY in config file." for a line with a key only; entries set
    // before the failing line stay set.  A named pipe or a device by the name
    // is only looked at, without waiting, and never read, so Load never
    // waits.
    bool Load(const std::string& name);
    // Load of a configuration file packed with the data: the archive's item
    // while the archive is open, else the plain file under the data root.
    bool LoadPacked(const std::string& name);
    LoadResult GetLoadResult() const { return m_loadResult; }
    // Why the file was NOT_OPENED: the system's cause (of the open, or of
    // the read that failed) or "not a plain file".
    const std::string& GetOpenFailure() const { return m_openFailure; }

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
    bool LoadFrom(const std::string& name, bool useGlue);
    // When a read of the file failed: NOT_OPENED with the read's cause,
    // reported, and true.
    bool EndedByReadFailure(File* pFile);

    Entries m_entries;
    LoadResult m_loadResult;
    std::string m_openFailure;
};

} // namespace Trevalder

#endif
