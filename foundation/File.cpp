#include "foundation/File.h"

#include "foundation/FileImplGlue.h"
#include "foundation/FileImplStd.h"
#include "foundation/ProcessState.h"
#include "foundation/ReportError.h"
#include "foundation/StringUtils.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Trevalder
{

const int File::CURRENT_VERSION;
const int File::NO_VERSION;
const bool File::BINARY;
const std::string File::SEPARATOR;
std::string File::s_root;
void (*File::s_pTemporaryMade)(const std::string& path) = 0;
const bool s_startValueRegistered =
    RegisterStartValue(&File::s_root) && RegisterStartValue(&File::s_pTemporaryMade);

File::File(bool hasVersion, bool useGlue)
    : m_version(-1), m_isBinary(false), m_pOut(0), m_isEof(false), m_lineNumber(0),
      m_hasVersion(hasVersion), m_writeError(0)
{
    if (useGlue && FileImplGlue::IsReady())
    {
        m_pImpl = new FileImplGlue;
    }
    else
    {
        m_pImpl = new FileImplStd;
    }
}

File::~File()
{
    if (m_pOut)
    {
        Commit();
    }
}

void File::SetRoot(const std::string& root, const std::string& separator)
{
    s_root = root;
    if (root.empty())
    {
        return;
    }
    if (std::string(1, root[root.size() - 1]) != separator)
    {
        s_root += separator;
    }
}

bool File::IsPlainFile(const std::string& name)
{
    struct stat st;
    return stat((s_root + name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool File::OpenRead(const std::string& name, bool binary)
{
    m_name = name;
    m_isBinary = binary;
    if (!m_pImpl->OpenRead(s_root, name, binary))
    {
        m_isEof = true;
        return false;
    }
    return ReadVersion();
}

bool File::ReadVersion()
{
    m_version = NO_VERSION;
    if (m_hasVersion)
    {
        return GetInteger(&m_version);
    }
    return true;
}

bool File::GetLine(std::string* pLine)
{
    if (m_isEof)
    {
        return false;
    }
    if (!m_isBinary)
    {
        if (!m_pImpl->GetLine(pLine))
        {
            return false;
        }
        ++m_lineNumber;
        return true;
    }
    // Binary-mode lines are the zero-terminated strings a binary Write makes.
    pLine->clear();
    unsigned char byte = 0;
    if (GetBinary(1, &byte) != 1)
    {
        m_isEof = true;
        return false;
    }
    while (byte != 0)
    {
        *pLine += static_cast<char>(byte);
        if (GetBinary(1, &byte) != 1)
        {
            break;
        }
    }
    return true;
}

bool File::IsComment(const std::string& line) const
{
    if (line.empty())
    {
        return true;
    }
    if (line.size() == 1)
    {
        return false;
    }
    return line[0] == '/' && line[1] == '/';
}

namespace
{
// Spaces and carriage returns at the end of a data line belong to its line
// end, in any order: a line ended "value\r \n" (a CR LF file with blanks
// added after the CR) holds "value", as "value\r\n" and "value \n" do.
void TrimLineEnd(std::string* pLine)
{
    const std::string::size_type last = pLine->find_last_not_of(" \r");
    pLine->erase(last == std::string::npos ? 0 : last + 1);
}
} // namespace

bool File::GetDataLine(std::string* pLine)
{
    std::string line;
    do
    {
        if (!GetLine(&line))
        {
            return false;
        }
        TrimLineEnd(&line);
        Trim(&line);
    } while (IsComment(line));
    *pLine = std::move(line);
    return true;
}

template <class T>
bool File::GetBinaryValue(T* pValue)
{
    // A number needs all of its bytes; a short read leaves the value alone.
    T value;
    if (GetBinary(sizeof(value), reinterpret_cast<unsigned char*>(&value)) != sizeof(value))
    {
        return false;
    }
    *pValue = value;
    return true;
}

bool File::GetInteger(int* pValue)
{
    if (m_isBinary)
    {
        return GetBinaryValue(pValue);
    }
    std::string line;
    if (!GetDataLine(&line))
    {
        // A read that failed is not the end of the file; the caller names it.
        if (GetReadFailure().empty())
        {
            ReportError("Unexpected end of file, wanted integer.");
        }
        return false;
    }
    *pValue = StringToInt(line);
    return true;
}

bool File::GetFloat(float* pValue)
{
    if (m_isBinary)
    {
        return GetBinaryValue(pValue);
    }
    std::string line;
    if (!GetDataLine(&line))
    {
        return false;
    }
    *pValue = StringToFloat(line);
    return true;
}

unsigned File::GetBinary(unsigned n, unsigned char* pBytes)
{
    if (m_isEof)
    {
        return 0;
    }
    return m_pImpl->GetBinary(n, pBytes);
}

void File::BinarySeek(unsigned position)
{
    m_pImpl->BinarySeek(position);
}

bool File::GetToken(std::string* pToken)
{
    if (m_tokenLine.empty() && !GetDataLine(&m_tokenLine))
    {
        return false;
    }
    return m_tokeniser.Tokenise(&m_tokenLine, pToken);
}

bool File::FindToken(const std::string& token)
{
    std::string found;
    while (GetToken(&found))
    {
        if (found == token)
        {
            return true;
        }
    }
    return false;
}

bool File::GetIntToken(int* pValue)
{
    std::string token;
    if (!GetToken(&token))
    {
        return false;
    }
    *pValue = StringToInt(token);
    return true;
}

bool File::GetFloatToken(float* pValue)
{
    std::string token;
    if (!GetToken(&token))
    {
        return false;
    }
    *pValue = StringToFloat(token);
    return true;
}

void File::ReportError(const std::string& message)
{
    Trevalder::ReportError(m_name + ", Line " + ToString(m_lineNumber) + ": ");
    Trevalder::ReportError(message);
}

bool File::ExpectInteger(int* pValue, const std::string& message)
{
    if (!GetInteger(pValue))
    {
        ReportError(message);
        return false;
    }
    return true;
}

bool File::ExpectFloat(float* pValue, const std::string& message)
{
    if (!GetFloat(pValue))
    {
        ReportError(message);
        return false;
    }
    return true;
}

bool File::ExpectDataLine(std::string* pLine, const std::string& message)
{
    if (!GetDataLine(pLine))
    {
        ReportError(message);
        return false;
    }
    return true;
}

bool File::ExpectIntegerIn(int* pValue, int lowest, int highest, const std::string& missing,
                           const std::string& bad)
{
    int value = 0;
    if (!ExpectInteger(&value, missing))
    {
        return false;
    }
    if (value < lowest || value > highest)
    {
        ReportError(bad);
        return false;
    }
    *pValue = value;
    return true;
}

bool File::ExpectFlag(bool* pYes, const std::string& missing, const std::string& bad)
{
    int flag = 0;
    if (!ExpectIntegerIn(&flag, 1, 2, missing, bad))
    {
        return false;
    }
    *pYes = flag == 1;
    return true;
}

bool File::ExpectFloats(float* pValues, int count, const std::string& message)
{
    for (int i = 0; i < count; ++i)
    {
        if (!ExpectFloat(&pValues[i], message))
        {
            return false;
        }
    }
    return true;
}

bool File::ExpectFloats(std::initializer_list<FloatField> fields)
{
    for (const FloatField& field : fields)
    {
        if (!ExpectFloat(field.pValue, field.message))
        {
            return false;
        }
    }
    return true;
}

namespace
{
// The mode a new file gets: that of the file it replaces, else read-write for
// owner and group and readable by others, less the process's umask.
mode_t ModeFor(const std::string& target)
{
    struct stat st;
    if (stat(target.c_str(), &st) == 0)
    {
        return st.st_mode & 07777;
    }
    mode_t mask = umask(0);
    umask(mask);
    return 0664 & ~mask;
}

// The mark of this game's temporary files: "." + the target's name + the mark
// + six letters or digits (mkstemp's).  Other programs that write a copy
// beside its target name it "." + name + "." and six characters, never with
// this mark, so the clean-up never takes their files for leftovers.
const char* const TEMPORARY_MARK = ".vorn-save-";
const char* const TEMPORARY_SUFFIX = "XXXXXX";

// Whether a name is one mkstemp makes from the target's temporary pattern.
bool IsTemporaryNameOf(const std::string& name, const std::string& base)
{
    const std::string prefix = "." + base + TEMPORARY_MARK;
    const std::string::size_type length = prefix.size() + std::strlen(TEMPORARY_SUFFIX);
    if (name.size() != length || name.compare(0, prefix.size(), prefix) != 0)
    {
        return false;
    }
    for (std::string::size_type i = prefix.size(); i < name.size(); ++i)
    {
        const char c = name[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
        {
            return false;
        }
    }
    return true;
}

// The folder part of a path: "." for a bare name, "/" for a name in the root.
std::string FolderOf(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : GetFilePath(path);
}

// Whether the system's rule for links in shared folders (the kernel's
// protected-symlinks rule) lets this process follow the link at path: in a
// folder that is both sticky and writable by everyone (a shared install, a
// shared /tmp), only a link of this process's own user or of the folder's
// owner is followed, so that another account cannot point a save at the
// player's files.  The rule holds here whether or not the system enforces
// it: the save follows links itself, where the system's check never comes.
// False, with errno set, when the link may not be followed.
bool MayFollow(const std::string& link, const struct stat& linkStat)
{
    if (linkStat.st_uid == geteuid())
    {
        return true;
    }
    struct stat folder;
    if (stat(FolderOf(link).c_str(), &folder) != 0)
    {
        return false;
    }
    const mode_t shared = S_ISVTX | S_IWOTH;
    if ((folder.st_mode & shared) != shared || folder.st_uid == linkStat.st_uid)
    {
        return true;
    }
    errno = EACCES;
    return false;
}

// The file a save of path replaces: path itself, or, when path is a symbolic
// link, the file the link names (through a chain of links), so that the link
// stays a link and the file it names gets the save.  Links are followed as
// the system follows them: at most 40 in a chain, and each only where
// MayFollow allows it.  False, with errno set, when a link cannot be read or
// may not be followed, or the chain is longer.
bool FollowLinks(const std::string& path, std::string* pFile)
{
    const int MOST_LINKS = 40;
    std::string current = path;
    for (int followed = 0;; ++followed)
    {
        struct stat st;
        if (lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        {
            *pFile = current;
            return true;
        }
        if (followed == MOST_LINKS)
        {
            errno = ELOOP;
            return false;
        }
        if (!MayFollow(current, st))
        {
            return false;
        }
        std::vector<char> target(PATH_MAX);
        const ssize_t length = readlink(current.c_str(), &target[0], target.size());
        if (length < 0)
        {
            return false;
        }
        if (length == static_cast<ssize_t>(target.size()))
        {
            errno = ENAMETOOLONG;
            return false;
        }
        const std::string named(&target[0], static_cast<std::size_t>(length));
        current = named[0] == '/' ? named : FolderOf(current) + "/" + named;
    }
}

// What a save never replaces: anything but a plain file.  The rename would
// turn a named pipe, a socket, a device or a folder into a plain file (a
// link to /dev/null saved through as root would make the machine's
// /dev/null one), so a save whose target is one is refused, as the reader
// refuses to read it.
const char* const NOT_A_PLAIN_FILE = "not a plain file";

// Whether a save may put its file at path: nothing is there, or a plain
// file is.
bool IsReplaceable(const std::string& path)
{
    struct stat st;
    return lstat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode);
}

// Whether path still names the file open as fd: another save's clean-up may
// have removed it, and a new file may since have taken the name.
bool NamesOpenFile(const std::string& path, int fd)
{
    struct stat named;
    struct stat open;
    return stat(path.c_str(), &named) == 0 && fstat(fd, &open) == 0 && named.st_dev == open.st_dev &&
           named.st_ino == open.st_ino;
}

// Takes the lock a save holds on its temporary file, without waiting: a lock
// that another process holds (another save's clean-up, or any program that
// locks new files) must never hold a save up.  A signal does not end the try.
bool LockAtOnce(int fd)
{
    int result;
    do
    {
        result = flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

// Removes what earlier saves of the target left behind when they were
// killed mid-write: plain files of its temporary pattern in its folder.  A
// save under way (in this process or another) holds a lock on its
// temporary file from the moment it makes sure of the file until the file
// has its final name, so its file stays; the lock taken here is held until
// the file is gone, so that a save that has just made the file and finds
// it locked leaves it and makes another.
void RemoveLeftoversOf(const std::string& folder, const std::string& base)
{
    DIR* pDir = opendir(folder.c_str());
    if (!pDir)
    {
        return;
    }
    std::vector<std::string> leftovers;
    while (const struct dirent* pEntry = readdir(pDir))
    {
        if (IsTemporaryNameOf(pEntry->d_name, base))
        {
            leftovers.push_back(folder + "/" + pEntry->d_name);
        }
    }
    closedir(pDir);
    for (const std::string& path : leftovers)
    {
        // No link is followed and no special file waited on.
        int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
        {
            continue;
        }
        struct stat st;
        if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && LockAtOnce(fd) && NamesOpenFile(path, fd))
        {
            unlink(path.c_str());
        }
        close(fd);
    }
}

// Makes the temporary file of a save from pattern and locks it; the file
// descriptor, or -1 with errno set.  A file that someone else locked first
// (a clean-up about to remove it, or a program that locks new files) is
// left to them, and so is one that a clean-up removed before the lock was
// taken (the name no longer names it): another is made.
int MakeLockedTemporary(const std::string& pattern, std::string* pPath)
{
    const int ATTEMPTS = 10;
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt)
    {
        std::vector<char> path(pattern.begin(), pattern.end());
        path.push_back('\0');
        int fd = mkstemp(&path[0]);
        if (fd < 0)
        {
            return -1;
        }
        if (File::s_pTemporaryMade)
        {
            File::s_pTemporaryMade(&path[0]);
        }
        if (!LockAtOnce(fd))
        {
            const int error = errno;
            close(fd);
            if (error == EWOULDBLOCK)
            {
                continue;
            }
            unlink(&path[0]);
            errno = error;
            return -1;
        }
        if (NamesOpenFile(&path[0], fd))
        {
            *pPath = &path[0];
            return fd;
        }
        close(fd);
    }
    // Every file made was held by someone else.
    errno = EWOULDBLOCK;
    return -1;
}
} // namespace

void File::ReportSaveFailure(const std::string& cause)
{
    ReportError("Couldn't save " + m_targetPath + " (" + cause + "); the old file is kept.");
}

bool File::OpenWrite(const std::string& name, int version, bool binary)
{
    if (m_pOut)
    {
        return false;
    }
    m_name = name;
    m_isBinary = binary;
    m_writeError = 0;
    m_targetPath = s_root + name;
    if (!FollowLinks(m_targetPath, &m_targetPath))
    {
        ReportSaveFailure(std::strerror(errno));
        return false;
    }
    if (!IsReplaceable(m_targetPath))
    {
        ReportSaveFailure(NOT_A_PLAIN_FILE);
        return false;
    }

    // The temporary file sits beside the target so the final rename stays
    // within one file system.
    const std::string folder = FolderOf(m_targetPath);
    const std::string base = StripPath(m_targetPath);
    RemoveLeftoversOf(folder, base);
    int fd = MakeLockedTemporary(folder + "/." + base + TEMPORARY_MARK + TEMPORARY_SUFFIX, &m_tempPath);
    if (fd < 0)
    {
        ReportSaveFailure(std::strerror(errno));
        m_tempPath.clear();
        return false;
    }
    fchmod(fd, ModeFor(m_targetPath));
    m_pOut = fdopen(fd, "wb");
    if (!m_pOut)
    {
        const int error = errno;
        unlink(m_tempPath.c_str());
        close(fd);
        m_tempPath.clear();
        ReportSaveFailure(std::strerror(error));
        return false;
    }

    WriteComment("// " + StripPath(name));
    if (m_hasVersion)
    {
        WriteComment("// File version follows on next line.");
        WriteInteger(version);
        WriteComment(SEPARATOR);
    }
    return true;
}

bool File::WriteBytes(const void* pBytes, std::size_t n)
{
    if (!m_pOut)
    {
        return false;
    }
    if (n > 0 && std::fwrite(pBytes, 1, n, m_pOut) != n)
    {
        // The first cause is the one reported (a full disk, a size limit).
        if (m_writeError == 0)
        {
            m_writeError = errno != 0 ? errno : EIO;
        }
        return false;
    }
    return true;
}

bool File::Write(const std::string& line)
{
    if (!m_pOut)
    {
        return false;
    }
    if (m_isBinary)
    {
        // The line's bytes and its terminating zero byte.
        return WriteBytes(line.c_str(), line.size() + 1);
    }
    std::string text = line + "\n";
    if (!WriteBytes(text.data(), text.size()))
    {
        return false;
    }
    ++m_lineNumber;
    return true;
}

bool File::WriteComment(const std::string& line)
{
    if (!m_pOut)
    {
        return false;
    }
    if (m_isBinary)
    {
        return true;
    }
    return Write(line);
}

bool File::WriteInteger(int value)
{
    if (m_isBinary)
    {
        return WriteBytes(&value, sizeof(value));
    }
    return Write(ToString(value));
}

bool File::WriteFloat(float value)
{
    if (m_isBinary)
    {
        return WriteBytes(&value, sizeof(value));
    }
    char buf[32];
    std::snprintf(buf, sizeof(buf), "%g", static_cast<double>(value));
    return Write(buf);
}

void File::DiscardOutput()
{
    // Removed while still open, and so still locked: the name cannot have
    // passed to another save's file in between.
    unlink(m_tempPath.c_str());
    if (m_pOut)
    {
        std::fclose(m_pOut);
        m_pOut = 0;
    }
    m_tempPath.clear();
}

bool File::Commit()
{
    if (!m_pOut)
    {
        return false;
    }
    std::string failure;
    if (m_writeError != 0)
    {
        failure = std::strerror(m_writeError);
    }
    else if (std::ferror(m_pOut))
    {
        failure = "a write failed";
    }
    else if (std::fflush(m_pOut) != 0 || fsync(fileno(m_pOut)) != 0)
    {
        failure = std::strerror(errno);
    }
    // What stands at the target may have changed since OpenWrite (a named
    // pipe put in the file's place during play): it is looked at again just
    // before the rename.
    else if (!IsReplaceable(m_targetPath))
    {
        failure = NOT_A_PLAIN_FILE;
    }
    // The file is renamed while it is still open and locked: once closed,
    // another save's clean-up could take it for a leftover.  Every byte has
    // been flushed and synced by then, so the close that follows cannot lose
    // any of them.
    else if (std::rename(m_tempPath.c_str(), m_targetPath.c_str()) != 0)
    {
        failure = std::strerror(errno);
    }
    if (!failure.empty())
    {
        DiscardOutput();
        ReportSaveFailure(failure);
        return false;
    }
    std::fclose(m_pOut);
    m_pOut = 0;
    m_tempPath.clear();
    return true;
}

} // namespace Trevalder
