// A fresh folder for one test, removed with everything in it when the test
// ends.  Each test runs in its own process under CTest, but the folder name is
// unique anyway so tests may also run together in one process.
#ifndef TREVALDER_TEST_TEMP_DIR_H
#define TREVALDER_TEST_TEMP_DIR_H

#include <string>

namespace Trevalder
{

class TempDir
{
public:
    TempDir();
    ~TempDir();

    // The folder's path, ending in "/".
    const std::string& Path() const { return m_path; }

    // Writes bytes to a file under the folder (subfolders are made as needed)
    // and returns the file's full path.
    std::string Write(const std::string& relativeName, const std::string& bytes) const;

    // The whole contents of a file under the folder; empty when it is missing.
    std::string Read(const std::string& relativeName) const;

    bool Exists(const std::string& relativeName) const;

private:
    TempDir(const TempDir&);
    TempDir& operator=(const TempDir&);
    std::string m_path;
};

} // namespace Trevalder

#endif
