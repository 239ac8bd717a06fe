// Points File at a fresh temporary folder for one test and puts everything
// back afterwards: the data root, and no archive open.
#ifndef TREVALDER_TEST_FILE_ROOT_H
#define TREVALDER_TEST_FILE_ROOT_H

#include "foundation/File.h"
#include "foundation/FileImplGlue.h"
#include "foundation/GlueFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace Trevalder
{

class FileRootTest : public ::testing::Test
{
protected:
    void SetUp() override { File::SetRoot(m_dir.Path(), "/"); }
    void TearDown() override
    {
        FileImplGlue::CloseGlueFile();
        File::s_root.clear();
    }

    // Writes the items under the folder's "src/" and packs them, named as
    // given, into the archive "data.glue" under the data root.
    void PackArchive(const std::vector<std::pair<std::string, std::string> >& items)
    {
        for (const auto& item : items)
        {
            m_dir.Write("src/" + item.first, item.second);
        }
        std::filesystem::create_directories(m_dir.Path() + "src");
        // The writer takes item paths as given: pack from inside the folder.
        std::filesystem::path here = std::filesystem::current_path();
        std::filesystem::current_path(m_dir.Path() + "src");
        GlueFile writer;
        EXPECT_TRUE(writer.CreateGlueFile(m_dir.Path() + "data.glue"));
        for (const auto& item : items)
        {
            EXPECT_TRUE(writer.AddItem(item.first)) << item.first;
        }
        EXPECT_TRUE(writer.Close());
        std::filesystem::current_path(here);
    }

    TempDir m_dir;
};

// Every data line left in the file, as GetDataLine hands them out.
inline std::vector<std::string> ReadDataLines(File* pFile)
{
    std::vector<std::string> lines;
    std::string line;
    while (pFile->GetDataLine(&line))
    {
        lines.push_back(line);
    }
    return lines;
}

} // namespace Trevalder

#endif
