// The one reader and writer of data files.
//
// Every loader opens its file through a File and reads it value by value.
// A File reads a plain file under the data root (File::s_root) or, when the
// archive is open and the constructor allows it, an item of the archive; the
// choice is made once, in the constructor.
//
// Only plain files are read: a folder, a named pipe or a device by the name
// is refused at once (GetOpenFailure says so), never waited on.  A read
// that fails ends the reading, but is told from the end of the file
// (GetReadFailure names its cause).
//
// Text mode (the usual one): one value per line.  Lines that are empty, hold
// only spaces, or begin with "//" after leading spaces are comments and are
// skipped; data lines are trimmed of spaces (code 32 only: a tab is data),
// and of carriage returns among the spaces at their end.
// A file constructed with hasVersion spends its first data line on the
// version number.  Numbers are read as the C library's atoi and atof read
// them: the leading number, the rest ignored, 0 when there is none.
//
// Binary mode hands out raw bytes (BMP images, MD2 meshes).
//
// Every data error is reported through ReportError(message), which sends two
// lines to the system-wide ReportError: "name, Line N: " and the message.
//
// Writing always goes to a plain file under the data root, and is safe: the
// bytes go to a temporary file in the same folder, and Commit() (or the
// destructor) checks every write, flushes and syncs it, renames it over the
// target and closes it.  On any failure the old file stays as it was, the
// failure is reported with the cause the system gave ("No space left on
// device") and OpenWrite() or Commit() returns false.  A target that is a
// symbolic link stays one: the save replaces the file the link names, from
// a temporary file in that file's folder.  Links are followed as the system
// follows them: at most 40 in a chain, and in a folder that is sticky and
// writable by everyone only a link of this process's user or of the
// folder's owner ("Permission denied" for another account's link there).
// Only a plain file is ever replaced: a target that is a named pipe, a
// socket, a device or a folder (after the links) is refused, "not a plain
// file", by OpenWrite and again by Commit just before the rename, and
// nothing is written or renamed.
//
// A save killed mid-write leaves its temporary file (".NAME.vorn-save-" and
// six letters or digits, a mark no other program's names carry) behind; the
// next save of the same file removes such leftovers from its folder, and
// nothing else: never another program's file, never through a link, and
// never the file of a save still under way, in this process or another: a
// save locks its temporary file before it writes a byte and keeps the lock
// until the file has its final name.  A save never waits on a lock: a file
// it cannot lock at once is left to whoever holds it, and another is made.
#ifndef TREVALDER_FILE_H
#define TREVALDER_FILE_H

#include "foundation/FileImpl.h"
#include "foundation/SharedPtr.h"
#include "foundation/Tokeniser.h"

#include <cstdio>
#include <initializer_list>
#include <string>

namespace Trevalder
{

class File
{
public:
    static const int CURRENT_VERSION = 11; // the version configuration files are written with
    static const int NO_VERSION = 0;       // the version of a file opened without version
    static const bool BINARY = true;       // OpenRead's/OpenWrite's flag for binary mode
    static const std::string SEPARATOR;    // empty: written after the version line

    // The data root, prefixed to every plain file name (see SetRoot).
    static std::string s_root;

    // Called, when set, with the path of every temporary file a save makes,
    // right after it is made and before the save locks it: the moment at
    // which another process could lock it first.  Unset in the game; tests
    // act there.
    static void (*s_pTemporaryMade)(const std::string& path);

    // hasVersion: the first data line is the version number.  useGlue: the
    // file may come from the archive (configuration files pass false, so they
    // are always plain files).  With the archive open there is no fall-back:
    // a file that is not in it cannot be read.
    explicit File(bool hasVersion = true, bool useGlue = true);

    // Commits a file open for writing (see Commit) and releases the reader.
    ~File();

    // Sets the data root; separator is appended unless root already ends in
    // it.  An empty root stays empty.
    static void SetRoot(const std::string& root, const std::string& separator);

    // Whether s_root + name is there as a plain file (never an archive item).
    static bool IsPlainFile(const std::string& name);

    // Opens s_root + name (or the archive item name) and reads the version.
    // False, with no report, when the file cannot be opened or a read fails
    // before the version; false after "Unexpected end of file, wanted
    // integer." when a versioned file has no data line.  After a failure
    // every read fails.
    bool OpenRead(const std::string& name, bool binary = false);

    // After OpenRead failed: empty when nothing is there by that name,
    // otherwise why what is there was not opened (the system's cause, such
    // as "Permission denied", or "not a plain file": a folder, a named pipe
    // or a device is only looked at, without waiting, and never read, so no
    // read waits on one).
    std::string GetOpenFailure() const { return m_pImpl->GetOpenFailure(); }

    // Empty unless a read of the file failed (a failing disk, a network
    // folder gone); then the system's cause ("Input/output error").  A read
    // that fails ends the reading as the end of the file does, so this tells
    // the two apart: no line it cut short is handed out, and no "Unexpected
    // end of file" is reported for it.
    std::string GetReadFailure() const { return m_pImpl->GetReadFailure(); }

    // -1 before OpenRead, NO_VERSION for a file without version.
    int GetVersion() const { return m_version; }
    const std::string& GetName() const { return m_name; }
    int GetLineNumber() const { return m_lineNumber; }

    // The next data line, trimmed; false at the end of the file.
    bool GetDataLine(std::string* pLine);

    // Text mode: the next data line as a number; at the end GetInteger reports
    // "Unexpected end of file, wanted integer." and GetFloat reports nothing;
    // after a failed read neither reports (see GetReadFailure).
    // Binary mode: four bytes in the host's order; true only when all four
    // were read.  On failure the value is not written.
    bool GetInteger(int* pValue);
    bool GetFloat(float* pValue);

    // Up to n raw bytes; the number read.  0 once the end was met.
    unsigned GetBinary(unsigned n, unsigned char* pBytes);

    // Absolute byte position within the file (within the item in the archive).
    void BinarySeek(unsigned position);

    // One physical line.  Binary mode: the bytes up to the next zero byte.
    bool GetLine(std::string* pLine);

    // True for an empty line or one beginning with "//"; false for a line of
    // one character.  The line is expected trimmed.
    bool IsComment(const std::string& line) const;

    // Sets the version: NO_VERSION, or the first data line when the file has
    // one.  Called by OpenRead.
    bool ReadVersion();

    // Token readers: data lines split at spaces and colons (see Tokeniser).
    bool GetToken(std::string* pToken);
    bool FindToken(const std::string& token);
    bool GetIntToken(int* pValue);
    bool GetFloatToken(float* pValue);

    // Reports a data error in this file: "name, Line N: ", then message.
    void ReportError(const std::string& message);

    // Read or report: each reads as its Get counterpart does and, when that
    // fails, reports message through ReportError and returns false.  Every
    // loader reads its values through these, so a bad file always gives the
    // file, the line and one message.
    bool ExpectInteger(int* pValue, const std::string& message);
    bool ExpectFloat(float* pValue, const std::string& message);
    bool ExpectDataLine(std::string* pLine, const std::string& message);

    // An integer from lowest to highest (a flag, a count): reports missing
    // when there is none and bad when it lies outside; the value is written
    // only when it is good.
    bool ExpectIntegerIn(int* pValue, int lowest, int highest, const std::string& missing, const std::string& bad);

    // A yes/no flag, written 1 for yes and 2 for no; reported as
    // ExpectIntegerIn reports, and written only when it is good.
    bool ExpectFlag(bool* pYes, const std::string& missing, const std::string& bad);

    // Several floats in a row with one message for all of them (a colour, a
    // position); stops at the first that fails.
    bool ExpectFloats(float* pValues, int count, const std::string& message);

    // Several floats in a row, each with its own message.
    struct FloatField
    {
        float* pValue;
        const char* message;
    };
    bool ExpectFloats(std::initializer_list<FloatField> fields);

    // Starts writing s_root + name: "// " and the bare file name, then, for a
    // versioned file, "// File version follows on next line.", the version
    // and an empty line.  False, after a report naming the cause, when the
    // temporary file cannot be made (a missing or read-only folder, no free
    // inode, a chain of links that does not end), a link may not be
    // followed, or the target is not a plain file.
    bool OpenWrite(const std::string& name, int version = CURRENT_VERSION, bool binary = false);

    // Each returns false, writing nothing, when no output file is open, and
    // false when the bytes could not be written.
    // Text mode: one line each.  Binary mode: Write puts the bytes and a zero
    // byte, WriteComment writes nothing, the numbers are four bytes.
    bool Write(const std::string& line);
    bool WriteComment(const std::string& line);
    bool WriteInteger(int value);
    bool WriteFloat(float value); // text: "%g", six significant digits

    // Ends writing: checks that every write succeeded, flushes and syncs the
    // temporary file, checks that the target is still a plain file (or not
    // there), renames the temporary file over it and closes it.  On failure
    // the target is left as it was, the reason is reported and the result
    // is false.
    bool Commit();

private:
    File(const File&);
    File& operator=(const File&);

    template <class T> bool GetBinaryValue(T* pValue);
    bool WriteBytes(const void* pBytes, std::size_t n);
    void DiscardOutput();

    int m_version;
    bool m_isBinary;
    SharedPtr<FileImpl> m_pImpl;
    std::FILE* m_pOut;
    bool m_isEof;
    int m_lineNumber;
    std::string m_name;
    bool m_hasVersion;
    std::string m_tokenLine;
    Tokeniser m_tokeniser;

    // Reports a failed save of the target, with its cause.
    void ReportSaveFailure(const std::string& cause);

    // The writer's temporary file and its target, and the cause of the first
    // write that failed (0 while none has).
    std::string m_tempPath;
    std::string m_targetPath;
    int m_writeError;
};

} // namespace Trevalder

#endif
