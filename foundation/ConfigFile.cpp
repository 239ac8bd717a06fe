#include "foundation/ConfigFile.h"

#include "foundation/File.h"
#include "foundation/Tokeniser.h"

#include <cstdint>
#include <cstring>
#include <iostream>

namespace Trevalder
{

ConfigFile::ConfigFile() : m_loadResult(MISSING)
{
}

ConfigFile::~ConfigFile()
{
}

bool ConfigFile::Load(const std::string& name)
{
    return LoadFrom(name, false);
}

bool ConfigFile::LoadPacked(const std::string& name)
{
    return LoadFrom(name, true);
}

bool ConfigFile::LoadFrom(const std::string& name, bool useGlue)
{
    File f(true, useGlue);
    m_openFailure.clear();
    if (!f.OpenRead(name))
    {
        if (EndedByReadFailure(&f))
        {
            return false;
        }
        m_openFailure = f.GetOpenFailure();
        if (f.GetVersion() == File::NO_VERSION)
        {
            // Opened, but no version line was found: read in part.
            m_loadResult = READ_IN_PART;
        }
        else
        {
            m_loadResult = m_openFailure.empty() ? MISSING : NOT_OPENED;
        }
        f.ReportError("Couldn't open config file.");
        return false;
    }
    m_loadResult = READ_IN_PART;
    Tokeniser tokeniser;
    std::string line;
    while (f.GetDataLine(&line))
    {
        std::string key;
        tokeniser.Tokenise(&line, &key);
        if (line.empty())
        {
            f.ReportError("No value for " + key + " in config file.");
            return false;
        }
        Set(key, line);
    }
    if (EndedByReadFailure(&f))
    {
        return false;
    }
    m_loadResult = LOADED;
    return true;
}

bool ConfigFile::EndedByReadFailure(File* pFile)
{
    // The file is there, but what it holds could not be read (a failing
    // disk, a network folder gone): not a file that ends early, which
    // would be replaced, but one that was not read, as one not opened.
    if (pFile->GetReadFailure().empty())
    {
        return false;
    }
    m_loadResult = NOT_OPENED;
    m_openFailure = pFile->GetReadFailure();
    pFile->ReportError("Couldn't read config file.");
    return true;
}

bool ConfigFile::Save(const std::string& name)
{
    File f(true, false);
    if (!f.OpenWrite(name, File::CURRENT_VERSION, false))
    {
        f.ReportError("Couldn't open config file for writing.");
        return false;
    }
    for (Entries::const_iterator it = m_entries.begin(); it != m_entries.end(); ++it)
    {
        std::string line = it->first + " " + it->second;
        f.Write(line);
        std::cout << "Config file: saving: " << line << "\n";
    }
    std::cout.flush();
    // Commit reports its own failure, naming the file and the reason.
    return f.Commit();
}

std::string ConfigFile::GetValue(const std::string& key) const
{
    Entries::const_iterator it = m_entries.find(key);
    return it == m_entries.end() ? std::string() : it->second;
}

void ConfigFile::Set(const std::string& key, const std::string& value)
{
    if (key.empty())
    {
        return;
    }
    m_entries[key] = value;
}

void ConfigFile::Erase(const std::string& key)
{
    m_entries.erase(key);
}

void ConfigFile::Clear()
{
    m_entries.clear();
}

namespace
{
void HashBytes(std::uint32_t* pHash, const std::string& text)
{
    const std::uint32_t prime = 16777619u;
    for (std::string::size_type i = 0; i < text.size(); ++i)
    {
        *pHash ^= static_cast<unsigned char>(text[i]);
        *pHash *= prime;
    }
    // The zero byte keeps "ab"+"c" apart from "a"+"bc".
    *pHash *= prime;
}
} // namespace

int ConfigFile::GetChecksum() const
{
    std::uint32_t hash = 2166136261u;
    for (Entries::const_iterator it = m_entries.begin(); it != m_entries.end(); ++it)
    {
        HashBytes(&hash, it->first);
        HashBytes(&hash, it->second);
    }
    std::int32_t result;
    std::memcpy(&result, &hash, sizeof(result));
    return result;
}

} // namespace Trevalder
