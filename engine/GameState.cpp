#include "engine/GameState.h"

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

bool GameState::Load()
{
    if (!m_entries.Load(m_fileName))
    {
        Init();
        return false;
    }
    float stored = GetFloat(CHECKSUM);
    m_entries.Erase(CHECKSUM);
    if (stored == (float)Checksum())
    {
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
