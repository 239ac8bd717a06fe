#include "engine/GameState.h"

#include "foundation/File.h"
#include "foundation/ReportError.h"
#include "foundation/StringUtils.h"

#include <utility>

namespace Trevalder
{

namespace
{
const std::string CHECKSUM = "check";

// What a first start plays with: the control and camera styles.
const std::pair<const char*, const char*> DEFAULTS[] = {{"control_style", "rkeys"}, {"camera_style", "follow"}};
} // namespace

GameState::GameState() : m_keptAsItIs(false)
{
}

void GameState::SetName(const std::string& name)
{
    if (name != m_fileName)
    {
        m_keptAsItIs = false;
    }
    m_fileName = name;
}

GameState::~GameState()
{
}

int GameState::Checksum() const
{
    ConfigFile entries(m_entries);
    entries.Erase(CHECKSUM);
    return entries.GetChecksum();
}

bool GameState::Save()
{
    if (m_keptAsItIs)
    {
        ReportError("Not saving " + m_fileName + ": it could not be read, so it is kept as it is.");
        return false;
    }
    m_entries.Erase(CHECKSUM);
    Set(CHECKSUM, (float)Checksum());
    if (!m_entries.Save(m_fileName))
    {
        ReportError("Failed to save game state file " + m_fileName);
        return false;
    }
    return true;
}

void GameState::Merge(const ConfigFile& file)
{
    for (const ConfigFile::Entries::value_type& entry : file.GetEntries())
    {
        m_entries.Set(entry.first, entry.second);
    }
    m_entries.Erase(CHECKSUM);
}

bool GameState::Load()
{
    // The file is checked on its own: the entries held may include values
    // not saved yet (a float Set), which are no part of the file's value.
    ConfigFile file;
    const bool readWhole = file.Load(m_fileName);
    m_keptAsItIs = false;
    switch (file.GetLoadResult())
    {
    case ConfigFile::MISSING:
        // No saved progress yet (the first start): the defaults.
        Init();
        return false;
    case ConfigFile::NOT_OPENED:
        // The file is there, but this account cannot read it (or it is not a
        // plain file, or a read of it failed): it may well hold the player's
        // progress, so it is left exactly as it is and no save replaces it
        // until a load reads it.  Play goes on with the defaults.
        m_keptAsItIs = true;
        ReportError("Couldn't read config file " + m_fileName + " (" + file.GetOpenFailure() +
                    "): it is kept as it is, and the game plays on without saving.");
        for (const auto& entry : DEFAULTS)
        {
            m_entries.Set(entry.first, entry.second);
        }
        return false;
    case ConfigFile::LOADED:
    case ConfigFile::READ_IN_PART:
        break;
    }
    // A file that could be read only in part (a bad line ended the reading)
    // is not one the game wrote, whatever value it carries: the game writes
    // every file whole.  It goes the way of a file edited by hand.
    float stored = StringToFloat(file.GetValue(CHECKSUM));
    file.Erase(CHECKSUM);
    if (readWhole && stored == (float)file.GetChecksum())
    {
        Merge(file);
        return true;
    }
    ReportError("Checksum failed for config file " + m_fileName);
    m_entries.Clear();
    Init();
    return false;
}

void GameState::Set(const std::string& key, const std::string& value)
{
    m_entries.Set(key, value);
    Save();
}

void GameState::Set(const std::string& key, float value)
{
    m_entries.Set(key, ToString(value));
}

std::string GameState::Get(const std::string& key) const
{
    return m_entries.GetValue(key);
}

float GameState::GetFloat(const std::string& key) const
{
    return StringToFloat(Get(key));
}

void GameState::Init()
{
    for (const auto& entry : DEFAULTS)
    {
        Set(entry.first, std::string(entry.second));
    }
}

} // namespace Trevalder
