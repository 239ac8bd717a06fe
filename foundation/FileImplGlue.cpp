/*
 * Reads items of the archive held process-wide in s_pGlueFile, which OpenGlueFile sets and
 * CloseGlueFile drops. Every reader shares that archive's single position: OpenRead moves it to
 * the item's start, and the reads keep to the byte range from m_start to m_start + m_size. Each
 * reader saves the position when it is made and puts it back when destroyed, so a reader used
 * while another is mid-item leaves that one's place as it was.
 */
#include "foundation/FileImplGlue.h"

#include "foundation/ProcessState.h"

#include <cstring>

namespace Trevalder
{

SharedPtr<GlueFile> FileImplGlue::s_pGlueFile;
bool FileImplGlue::s_isReady = false;
// The archive closes: the program starts with none open.
const bool s_resetRegistered = ProcessState::Register(&FileImplGlue::CloseGlueFile);

// On failure s_pGlueFile stays set but IsReady turns false.
bool FileImplGlue::OpenGlueFile(const std::string& name, GlueFile* pArchive)
{
    if (pArchive)
    {
        s_pGlueFile = pArchive;
    }
    else
    {
        s_pGlueFile = new GlueFile;
    }
    s_isReady = s_pGlueFile->OpenGlueFile(name, true);
    return s_isReady;
}

SharedPtr<GlueFile> FileImplGlue::GetGlueFile()
{
    return s_pGlueFile;
}

bool FileImplGlue::IsReady()
{
    return s_isReady;
}

void FileImplGlue::CloseGlueFile()
{
    s_isReady = false;
    s_pGlueFile = SharedPtr<GlueFile>();
}

// Saves the shared position for the destructor to put back.
FileImplGlue::FileImplGlue() : m_savedPos(0), m_start(0), m_size(0), m_isOpen(false)
{
    if (s_pGlueFile)
    {
        m_savedPos = s_pGlueFile->GetPos();
    }
}

FileImplGlue::~FileImplGlue()
{
    if (s_pGlueFile)
    {
        s_pGlueFile->SetPos(m_savedPos);
    }
}

// The root and the mode are unused; a name the archive cannot find fails without moving the
// position.
bool FileImplGlue::OpenRead(const std::string&, const std::string& name, bool)
{
    unsigned start = 0;
    if (!s_pGlueFile || !s_pGlueFile->GetSeekBase(name, &start))
    {
        return false;
    }
    s_pGlueFile->SetPos(start);
    m_name = name;
    m_start = start;
    m_size = s_pGlueFile->GetSize(name);
    m_isOpen = true;
    return true;
}

// Example for the item "ab\r\ncd": the first call gives "ab", the second gives "cd" and stops at
// the item's end, and the third returns false because the position is no longer inside the item.
bool FileImplGlue::GetLine(std::string* pLine)
{
    pLine->clear();
    if (!s_pGlueFile || !m_isOpen)
    {
        return false;
    }
    // Reads the item in chunks, then puts the shared position just past the
    // line end, so a line costs a few copies rather than one call per byte.
    unsigned long long pos = s_pGlueFile->GetPos();
    const unsigned long long end = static_cast<unsigned long long>(m_start) + m_size;
    if (pos < m_start || pos >= end)
    {
        return false;
    }
    unsigned char chunk[256];
    while (pos < end)
    {
        // At most 256 bytes, never past the item's end.
        unsigned want = static_cast<unsigned>(end - pos < sizeof(chunk) ? end - pos : sizeof(chunk));
        unsigned got = s_pGlueFile->GetBinary(static_cast<unsigned>(pos), want, chunk);
        if (got == 0)
        {
            break;
        }
        const void* pNewline = std::memchr(chunk, '\n', got);
        const unsigned upto = pNewline ? static_cast<unsigned>(static_cast<const unsigned char*>(pNewline) - chunk) : got;
        // The bytes before the line end, carriage returns left out, in runs.
        for (unsigned from = 0; from < upto;)
        {
            // A carriage return is dropped wherever it stands in the line, not only at its end.
            const void* pReturn = std::memchr(chunk + from, '\r', upto - from);
            const unsigned stop =
                pReturn ? static_cast<unsigned>(static_cast<const unsigned char*>(pReturn) - chunk) : upto;
            pLine->append(reinterpret_cast<const char*>(chunk + from), stop - from);
            from = stop + 1;
        }
        if (pNewline)
        {
            s_pGlueFile->SetPos(static_cast<unsigned>(pos + upto + 1));
            return true;
        }
        pos += got;
    }
    // A last line without a line end still counts as a line.
    s_pGlueFile->SetPos(static_cast<unsigned>(pos));
    return true;
}

unsigned FileImplGlue::GetBinary(unsigned n, unsigned char* pBytes)
{
    if (!s_pGlueFile || !m_isOpen)
    {
        return 0;
    }
    // Only the bytes left in this item, wherever the shared position is.
    unsigned long long pos = s_pGlueFile->GetPos();
    unsigned long long end = static_cast<unsigned long long>(m_start) + m_size;
    if (pos < m_start || pos >= end)
    {
        return 0;
    }
    unsigned long long left = end - pos;
    // Example: start 100, size 50, position 140, n 20 gives 10 bytes.
    if (n > left)
    {
        n = static_cast<unsigned>(left);
    }
    return s_pGlueFile->GetBinary(n, pBytes);
}

void FileImplGlue::BinarySeek(unsigned position)
{
    unsigned start = 0;
    // The start is looked up again by name; a name the archive no longer finds leaves the position
    // unmoved.
    if (s_pGlueFile && s_pGlueFile->GetSeekBase(m_name, &start))
    {
        unsigned long long target = static_cast<unsigned long long>(start) + position;
        unsigned long long end = static_cast<unsigned long long>(start) + m_size;
        // Past the item's end means at its end: nothing more to read.
        s_pGlueFile->SetPos(static_cast<unsigned>(target < end ? target : end));
    }
}

unsigned FileImplGlue::GetBinaryFileSize()
{
    return s_pGlueFile ? s_pGlueFile->GetSize(m_name) : 0;
}

} // namespace Trevalder
