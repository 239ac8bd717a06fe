#include "engine/GameState.h"

#include "foundation/File.h"
#include "foundation/ReportError.h"
#include "foundation/StringUtils.h"

namespace Trevalder
{

namespace
{
const std::string CHECKSUM = "check";
}

GameState::GameState()
{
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
    if (!readWhole && !File::IsPlainFile(m_fileName))
    {
        // No saved progress yet (the first start): the defaults.
        Init();
        return false;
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
    Set("control_style", std::string("rkeys"));
    Set("camera_style", std::string("follow"));
}

} // namespace Trevalder
