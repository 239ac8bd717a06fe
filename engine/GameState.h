// The player's saved progress: a small key/value store kept in a
// configuration file under the data root, with an integrity value under
// "check".  A file whose entries no longer match that value, or that cannot
// be read whole (changed outside the game), is replaced by the defaults.  A
// file that is there but cannot be opened at all (no permission to read it,
// or not a plain file), or whose reading fails (a failing disk), is left
// exactly as it is: play goes on with the defaults, and every save is
// refused, with a report, until a later Load reads the file or finds it
// gone.
//
// A string Set saves the whole file at once; a float Set only changes the
// entry, which the next Save writes.  Saving goes through the configuration
// file's safe write, so a failed save keeps the old file; it is reported.
#ifndef TREVALDER_GAME_STATE_H
#define TREVALDER_GAME_STATE_H

#include "foundation/ConfigFile.h"

#include <string>

namespace Trevalder
{

class GameState
{
public:
    GameState();
    virtual ~GameState();

    void SetName(const std::string& name);
    const std::string& GetName() const { return m_fileName; }

    // Merges the file over the entries held; false (with the defaults set and
    // saved) when there is no file, and false (with the defaults set, not
    // saved, and saving refused) when the file cannot be opened or a read of
    // it fails.  A file that
    // cannot be read whole, or whose integrity value does not match its own
    // entries (entries held but not saved yet play no part), is reported as
    // changed outside the game: every entry held is dropped, the defaults
    // are set and saved, and the result is false.
    virtual bool Load();
    // False, with a report, while the file is kept as it is (see Load).
    virtual bool Save();

    void Set(const std::string& key, const std::string& value);
    void Set(const std::string& key, float value);
    std::string Get(const std::string& key) const;
    float GetFloat(const std::string& key) const;
    // The defaults: control style "rkeys", camera style "follow", each saved.
    void Init();
    // The integrity value of the entries held, "check" excluded.
    int Checksum() const;

private:
    // Sets the file's entries over those held, its integrity value left out.
    void Merge(const ConfigFile& file);

    ConfigFile m_entries;
    std::string m_fileName;
    // The last Load found the file there but could not open or read it.
    bool m_keptAsItIs;
};

} // namespace Trevalder

#endif
