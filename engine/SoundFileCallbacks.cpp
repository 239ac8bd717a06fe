/*
 * Serves sound files to the sound kit out of the open archive, by handle. FmodOpen finds the
 * item's base offset and size and records them, with a zero position, in a table keyed by handle.
 * Read, seek and tell work on that record alone, and close drops it. A process-state reset empties
 * the table and starts handle numbering again.
 */
#include "engine/SoundFileCallbacks.h"

#include "engine/EngineConfig.h"
#include "foundation/FileImplGlue.h"
#include "foundation/GlueFile.h"
#include "foundation/ProcessState.h"
#include "foundation/ReadOnce.h"
#include "foundation/StringUtils.h"

#include <cstdint>
#include <map>

namespace Trevalder
{

namespace
{

struct FileInfo
{
    uint32_t start;    // of the item, in the archive
    uint32_t size;     // of the item
    uint32_t position; // within the item
};

// Made on first use, so it exists whenever the kit first calls back.
std::map<int, FileInfo>& Table()
{
    static std::map<int, FileInfo> table;
    return table;
}

// Counts every open attempt; the next handle is one above it.
int s_handleCounter = 0;

// No file open through the callbacks, as the program starts.
void ForgetHandles()
{
    Table().clear();
    s_handleCounter = 0;
}
const bool s_resetRegistered = ProcessState::Register(&ForgetHandles);

bool ReadUseGlue()
{
    return ConfigValue("glue") == "y";
}
// Whether sound files come out of the archive, read once in a run.
ReadOnce<bool> s_useGlue(&ReadUseGlue);

FileInfo* Find(unsigned handle)
{
    // Handles are kept as int in the table, so the unsigned handle is cast back to look it up.
    std::map<int, FileInfo>::iterator it = Table().find(static_cast<int>(handle));
    return it == Table().end() ? 0 : &it->second;
}

} // namespace

unsigned FmodOpen(const char* pName)
{
    int handle = ++s_handleCounter;
    SharedPtr<GlueFile> pArchive = FileImplGlue::GetGlueFile();
    if (!pName || !pArchive)
    {
        return 0;
    }
    // Both separators are stripped in turn, so "music\intro/theme.ogg" looks up "theme.ogg".
    std::string bare = StripPath(StripPath(pName, "\\"), "/");
    unsigned start = 0;
    if (!pArchive->GetSeekBase(bare, &start))
    {
        return 0;
    }
    FileInfo info;
    info.start = start;
    info.size = pArchive->GetSize(bare);
    info.position = 0;
    Table()[handle] = info;
    return static_cast<unsigned>(handle);
}

void FmodClose(unsigned handle)
{
    Table().erase(static_cast<int>(handle));
}

int FmodRead(void* pBuffer, int size, unsigned handle)
{
    FileInfo* pInfo = Find(handle);
    SharedPtr<GlueFile> pArchive = FileImplGlue::GetGlueFile();
    if (!pInfo || !pArchive || !pBuffer || size <= 0 || pInfo->position >= pInfo->size)
    {
        return 0;
    }
    uint32_t left = pInfo->size - pInfo->position;
    // Clamped to what is left: asking for 5000 bytes at position 1000 of a 3000-byte item copies
    // 2000.
    uint32_t count = static_cast<uint32_t>(size) < left ? static_cast<uint32_t>(size) : left;
    unsigned got = pArchive->GetBinary(pInfo->start + pInfo->position, count,
                                       static_cast<unsigned char*>(pBuffer));
    // Advanced by what the archive returned, which may be less than count.
    pInfo->position += got;
    return static_cast<int>(got);
}

int FmodSeek(unsigned handle, int offset, signed char mode)
{
    FileInfo* pInfo = Find(handle);
    if (!pInfo)
    {
        return 1;
    }
    // Computed in long long so that position plus offset cannot overflow before the range check;
    // for example position 10 with offset -20 gives -10 and fails.
    long long target = 0;
    switch (mode)
    {
    case 0:
        target = offset;
        break;
    case 1:
        target = static_cast<long long>(pInfo->position) + offset;
        break;
    case 2:
        // From the end only zero or negative offsets are accepted, since any positive offset would
        // land past the item's end.
        if (offset > 0)
        {
            return 1;
        }
        target = static_cast<long long>(pInfo->size) + offset;
        break;
    default:
        return 1;
    }
    if (target < 0 || target > static_cast<long long>(pInfo->size))
    {
        return 1;
    }
    pInfo->position = static_cast<uint32_t>(target);
    return 0;
}

int FmodTell(unsigned handle)
{
    FileInfo* pInfo = Find(handle);
    return pInfo ? static_cast<int>(pInfo->position) : -1;
}

bool UseGlue()
{
    return s_useGlue.Get();
}

} // namespace Trevalder
