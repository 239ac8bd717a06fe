// Something standing at a path where a saved file is expected that a reader
// finds there but cannot open: the player's file with no read permission for
// this account (see PlainUser.h), a named pipe, a folder, or a link to
// itself.  It remembers what it was when made, so a test can check that
// nothing replaced, changed, read or wrote it.
#ifndef TREVALDER_TEST_UNOPENABLE_FILE_H
#define TREVALDER_TEST_UNOPENABLE_FILE_H

#include "support/NamedPipe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace Trevalder
{

class UnopenableFile
{
public:
    enum Kind
    {
        UNREADABLE, // a plain file of mode 000 holding the contents
        NAMED_PIPE,
        FOLDER,
        LINK_LOOP
    };
    static const std::vector<Kind>& Kinds();

    // Makes it at path, where nothing may be.
    UnopenableFile(Kind kind, const std::string& path, const std::string& contents);

    const char* What() const;
    // The cause a reader is given: the system's, or "not a plain file".
    std::string Cause() const;
    // Whether it is as it was made: the same file (inode, mode, time of its
    // last change), the same contents, and, for the named pipe, nothing
    // read from it or written into it.
    ::testing::AssertionResult IsUntouched() const;

private:
    Kind m_kind;
    std::string m_path;
    std::string m_contents;
    std::unique_ptr<NamedPipe> m_pPipe;
    struct stat m_made;
};

} // namespace Trevalder

#endif
