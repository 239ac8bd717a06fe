/*
 * Reads and writes the archive through one fstream. SimpleOpen opens the file and learns its size.
 * ReadTable checks the header and entries and fills m_table (lower-case name to size and start),
 * m_names (table order) and m_unused. GetSeekBase strikes each looked-up name off m_unused, so
 * PrintUnused can list the rest. For writing, m_tableOffset marks the end of the item bytes:
 * AddItem writes each file there, moves the offset past it and rewrites the header and table, so
 * the table always follows the last item.
 */
#include "foundation/GlueFile.h"

#include "foundation/Endian.h"
#include "foundation/File.h"
#include "foundation/ReportError.h"
#include "foundation/StringUtils.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <iostream>
#include <sys/stat.h>

namespace Trevalder
{

GlueFile::GlueFile() : m_fileSize(0), m_tableOffset(0), m_writeFailed(false)
{
}

GlueFile::~GlueFile()
{
}

bool GlueFile::SimpleOpen(std::string name, bool readOnly)
{
    std::string path = File::s_root + name;
    std::cout << "Glue file: " << path << std::endl;
    std::ios::openmode mode = std::ios::in | std::ios::binary;
    if (!readOnly)
    {
        mode |= std::ios::out;
    }
    m_stream.open(path.c_str(), mode);
    if (!m_stream.is_open())
    {
        return false;
    }
    // Seeking to the end and asking the position gives the file's size; the stream is then put
    // back at the start.
    m_stream.seekg(0, std::ios::end);
    std::streamoff end = m_stream.tellg();
    m_stream.seekg(0, std::ios::beg);
    if (end < 0 || end > static_cast<std::streamoff>(UINT_MAX))
    {
        // Larger than the format can address: no offset in it could be right.
        m_stream.close();
        return false;
    }
    m_fileSize = static_cast<unsigned>(end);
    return true;
}

bool GlueFile::OpenGlueFile(std::string name, bool readOnly)
{
    if (!SimpleOpen(name, readOnly))
    {
        return false;
    }
    return ReadTable();
}

// Goes through the positioned GetBinary, so the shared read position is unchanged. The four bytes
// are decoded little-endian whatever the host's byte order.
bool GlueFile::ReadNumber(unsigned position, unsigned* pValue)
{
    unsigned char bytes[4];
    if (GetBinary(position, 4, bytes) != 4)
    {
        return false;
    }
    *pValue = LittleEndianUInt(bytes);
    return true;
}

// Empties every lookup list so a rejected table leaves no item behind. It returns false so callers
// can write return BadTable(...).
bool GlueFile::BadTable(const std::string& why)
{
    m_table.clear();
    m_names.clear();
    m_unused.clear();
    m_tableOffset = 0;
    ReportError("Bad glue file table: " + why);
    return false;
}

bool GlueFile::ReadTable()
{
    m_table.clear();
    m_names.clear();
    // Every number is checked against the file's size, in 64-bit arithmetic,
    // so a damaged table can neither read outside the file nor describe an
    // item that lies outside the items' bytes.
    const unsigned long long size = m_fileSize;
    unsigned count = 0;
    unsigned tableOffset = 0;
    if (!ReadNumber(0, &count) || !ReadNumber(4, &tableOffset))
    {
        return BadTable("the file is shorter than its header");
    }
    // An offset below 8 would put the table inside the header.
    if (tableOffset < 8 || tableOffset > size)
    {
        return BadTable("the table offset " + std::to_string(tableOffset) +
                        " is outside the file");
    }
    // Every entry needs at least 8 bytes (its length and size numbers), which bounds the loop
    // before anything is read. A 100-byte file with T = 60 can hold at most 5 entries.
    if (count > (size - tableOffset) / 8)
    {
        return BadTable("more items than the table can hold");
    }
    m_tableOffset = tableOffset;

    // The entries are checked whole before any is taken: the items' bytes
    // must be exactly the sizes' sum, since a size that is a byte off moves
    // every later item onto its neighbour's bytes.
    const unsigned long long dataSize = tableOffset - 8ull;
    const std::string sizesWrong =
        "the item sizes do not add up to the " + std::to_string(dataSize) + " bytes of item data";
    std::vector<std::pair<std::string, unsigned> > entries;
    unsigned long long total = 0;
    unsigned long long position = tableOffset;
    std::vector<unsigned char> nameBytes;
    for (unsigned i = 0; i < count; ++i)
    {
        unsigned length = 0;
        unsigned itemSize = 0;
        // Checked before reading, so an entry whose two numbers cannot fit is refused rather than
        // read short.
        if (position + 8 > size || !ReadNumber(static_cast<unsigned>(position), &length))
        {
            return BadTable("the table is cut short");
        }
        // The name and the size number after it must fit in what is left. The subtraction cannot
        // wrap because position + 8 <= size was checked above.
        if (length > size - position - 8)
        {
            return BadTable("a name runs past the end of the file");
        }
        nameBytes.resize(length);
        // An empty name reads nothing; taking &nameBytes[0] of an empty vector is not allowed.
        if (length > 0 && GetBinary(static_cast<unsigned>(position + 4), length, &nameBytes[0]) != length)
        {
            return BadTable("a name cannot be read");
        }
        if (!ReadNumber(static_cast<unsigned>(position + 4 + length), &itemSize))
        {
            return BadTable("an item size cannot be read");
        }
        // total is 64-bit, so adding a size cannot wrap before the comparison.
        total += itemSize;
        if (total > dataSize)
        {
            return BadTable(sizesWrong);
        }
        entries.push_back(std::make_pair(std::string(nameBytes.begin(), nameBytes.end()), itemSize));
        position += 8ull + length;
    }
    // With T = 108 the item data is 100 bytes: sizes 40 and 60 pass, but 40 and 59 fail.
    if (total != dataSize)
    {
        return BadTable(sizesWrong);
    }

    // Starts are rebuilt from the sizes in table order: sizes 40 and 60 give starts 8 and 48. A
    // name repeated after lower-casing keeps the later entry's size and start in m_table, while
    // m_names lists it twice.
    unsigned start = 8;
    for (const std::pair<std::string, unsigned>& entry : entries)
    {
        std::string name = ToLower(entry.first);
        std::cout << name << "  start: " << start << "\n";
        m_table[name] = std::make_pair(entry.second, start);
        m_names.push_back(name);
        start += entry.second;
    }
    std::cout.flush();
    // Every item starts as unused until GetSeekBase finds it.
    m_unused = m_names;
    return true;
}

// tellg reports -1 on a failed stream, so the state is cleared first; anything negative is still
// returned as 0.
unsigned GlueFile::GetPos()
{
    if (!m_stream.good())
    {
        m_stream.clear();
    }
    std::streamoff pos = m_stream.tellg();
    return pos < 0 ? 0 : static_cast<unsigned>(pos);
}

// Clearing first keeps a seek from being refused after an earlier read failed.
void GlueFile::SetPos(unsigned position)
{
    m_stream.clear();
    m_stream.seekg(static_cast<std::streamoff>(position), std::ios::beg);
}

// A stream already in a bad state gives 0 bytes without reading.
unsigned GlueFile::GetBinary(unsigned n, unsigned char* pBytes)
{
    if (!m_stream.good())
    {
        return 0;
    }
    m_stream.read(reinterpret_cast<char*>(pBytes), static_cast<std::streamsize>(n));
    unsigned count = static_cast<unsigned>(m_stream.gcount());
    if (!m_stream.good())
    {
        // Met the end: keep the stream usable for the next seek.
        m_stream.clear();
        m_stream.seekg(0, std::ios::end);
    }
    return count;
}

// Saves the position, reads, and puts it back, so item readers sharing the stream keep their
// place.
unsigned GlueFile::GetBinary(unsigned position, unsigned n, unsigned char* pBytes)
{
    unsigned remembered = GetPos();
    SetPos(position);
    unsigned count = GetBinary(n, pBytes);
    SetPos(remembered);
    return count;
}

// Only reads the table; unlike GetSeekBase it leaves m_unused alone.
unsigned GlueFile::GetSize(const std::string& name) const
{
    std::map<std::string, std::pair<unsigned, unsigned> >::const_iterator it = m_table.find(ToLower(name));
    return it == m_table.end() ? 0 : it->second.first;
}

bool GlueFile::GetSeekBase(const std::string& name, unsigned* pStart)
{
    std::string key = ToLower(name);
    std::map<std::string, std::pair<unsigned, unsigned> >::const_iterator it = m_table.find(key);
    if (it == m_table.end())
    {
        return false;
    }
    *pStart = it->second.second;
    // Removes every copy of the name, so a name listed twice is struck off at once.
    m_unused.erase(std::remove(m_unused.begin(), m_unused.end(), key), m_unused.end());
    return true;
}

// Starts an empty archive: with the offset at 8, WriteTable writes a count of 0 and a table offset
// of 8.
bool GlueFile::CreateGlueFile(std::string name)
{
    m_table.clear();
    m_names.clear();
    m_unused.clear();
    m_writeFailed = false;
    m_stream.open(name.c_str(), std::ios::out | std::ios::trunc | std::ios::binary);
    if (!m_stream.is_open())
    {
        return false;
    }
    m_tableOffset = 8;
    return WriteTable();
}

bool GlueFile::AddItem(const std::string& path)
{
    std::string key = ToLower(path);
    // A path already present, in any letter case, or a closed archive adds nothing.
    if (m_table.count(key) || !m_stream.is_open())
    {
        return false;
    }
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    {
        return false;
    }
    // New bytes go right after the last item, at its start plus its size: a last item at 48 of
    // size 60 gives 108. With no items they go at 8.
    unsigned long long end = 8;
    if (!m_names.empty())
    {
        const std::pair<unsigned, unsigned>& last = m_table[m_names.back()];
        end = static_cast<unsigned long long>(last.second) + last.first;
    }
    // Every offset of the format is 32 bits: the items and the whole table
    // must stay addressable.
    unsigned long long itemSize = static_cast<unsigned long long>(st.st_size);
    // Example: end 108 and a file of UINT_MAX - 100 bytes would pass the 32-bit range, so it is
    // refused before anything is read.
    if (end + itemSize > UINT_MAX)
    {
        return false;
    }
    std::ifstream in(path.c_str(), std::ios::in | std::ios::binary);
    if (!in.is_open())
    {
        return false;
    }
    std::vector<char> bytes(static_cast<std::size_t>(itemSize));
    if (itemSize > 0)
    {
        in.read(&bytes[0], static_cast<std::streamsize>(itemSize));
        if (static_cast<unsigned long long>(in.gcount()) != itemSize)
        {
            return false;
        }
    }
    // The item overwrites the old table that sat here; WriteTable rewrites the table after it.
    m_stream.seekp(static_cast<std::streamoff>(end), std::ios::beg);
    if (itemSize > 0)
    {
        m_stream.write(&bytes[0], static_cast<std::streamsize>(itemSize));
    }
    if (!m_stream.good())
    {
        m_writeFailed = true;
        return false;
    }
    // The table learns the item only once its bytes were written, so a failed write adds no entry.
    m_table[key] = std::make_pair(static_cast<unsigned>(itemSize), static_cast<unsigned>(end));
    m_names.push_back(key);
    m_tableOffset += static_cast<unsigned>(itemSize);
    return WriteTable();
}

namespace
{
// Writes the four bytes of Endian(value) in memory order; ReadNumber decodes them with
// LittleEndianUInt.
void WriteNumber(std::fstream& stream, unsigned value)
{
    unsigned le = Endian(value);
    stream.write(reinterpret_cast<const char*>(&le), sizeof(le));
}
} // namespace

// Rewrites the header at 0 and the entries from m_tableOffset, taking sizes from m_table in
// m_names order. A failure is kept in m_writeFailed for Close.
bool GlueFile::WriteTable()
{
    m_stream.seekp(0, std::ios::beg);
    WriteNumber(m_stream, static_cast<unsigned>(m_names.size()));
    WriteNumber(m_stream, m_tableOffset);
    m_stream.seekp(static_cast<std::streamoff>(m_tableOffset), std::ios::beg);
    for (const std::string& name : m_names)
    {
        WriteNumber(m_stream, static_cast<unsigned>(name.size()));
        m_stream.write(name.data(), static_cast<std::streamsize>(name.size()));
        WriteNumber(m_stream, m_table[name].first);
    }
    m_stream.flush();
    if (!m_stream.good())
    {
        m_writeFailed = true;
        return false;
    }
    return true;
}

// A write that failed earlier makes this false even when closing succeeds.
bool GlueFile::Close()
{
    if (!m_stream.is_open())
    {
        return !m_writeFailed;
    }
    m_stream.close();
    return !m_writeFailed && !m_stream.fail();
}

namespace
{
// A name goes into the deletion script only when no character of it can
// change what the script does: letters, digits and . _ - / only, not starting
// with an option character, and no ".." step out of the folder.
bool IsSafeScriptName(const std::string& name)
{
    // Refuses empty names, names starting at the root and names that could be read as an option.
    if (name.empty() || name[0] == '/' || name[0] == '-')
    {
        return false;
    }
    for (char c : name)
    {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '.' || c == '_' || c == '-' || c == '/';
        if (!ok)
        {
            return false;
        }
    }
    // Checks each slash-separated step whole, so "a/../b" is refused but "a..b" passes. Looping
    // while start <= size also checks the empty step after a trailing slash.
    std::string::size_type start = 0;
    while (start <= name.size())
    {
        std::string::size_type slash = name.find('/', start);
        std::string step = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (step == "..")
        {
            return false;
        }
        if (slash == std::string::npos)
        {
            break;
        }
        start = slash + 1;
    }
    return true;
}
} // namespace

// The script's index counts every unused name, skipped ones too, so it matches the numbers in
// unused.txt.
void GlueFile::PrintUnused()
{
    if (m_unused.empty())
    {
        return;
    }
    std::FILE* pList = std::fopen("unused.txt", "w");
    if (pList)
    {
        std::fprintf(pList, "Unused files follow\n");
        unsigned total = 0;
        int index = 0;
        for (const std::string& name : m_unused)
        {
            unsigned size = GetSize(name);
            std::fprintf(pList, "%d: %s      %u bytes\n", index++, name.c_str(), size);
            total += size;
        }
        std::fprintf(pList, "Total bytes: %u\n", total);
        std::fclose(pList);
    }
    std::FILE* pScript = std::fopen("del_unused.bat", "w");
    if (pScript)
    {
        std::fprintf(pScript, "REM delete unused files. Machine generated file.\n");
        std::fprintf(pScript, "mkdir unused\n");
        int index = 0;
        for (const std::string& name : m_unused)
        {
            if (IsSafeScriptName(name))
            {
                std::fprintf(pScript, "move %s unused\n", name.c_str());
            }
            else
            {
                std::fprintf(pScript, "REM skipped unused item %d: its name is unsafe in a script\n", index);
            }
            ++index;
        }
        std::fclose(pScript);
    }
}

// Appends without clearing *pNames, and always returns true.
bool GlueFile::Dir(std::vector<std::string>* pNames)
{
    pNames->insert(pNames->end(), m_names.begin(), m_names.end());
    return true;
}

unsigned FileSize(const char* name)
{
    struct stat st;
    if (stat((File::s_root + name).c_str(), &st) != 0)
    {
        return 0;
    }
    // Keeps only the low 32 bits of the size.
    return static_cast<unsigned>(st.st_size & 0xffffffffull);
}

} // namespace Trevalder
