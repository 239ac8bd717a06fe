// Points File at a fresh temporary folder for one test and puts everything
// back afterwards: the data root, and no archive open.
#ifndef TREVALDER_TEST_FILE_ROOT_H
#define TREVALDER_TEST_FILE_ROOT_H

#include "foundation/File.h"
#include "foundation/FileImplGlue.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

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

    TempDir m_dir;
};

} // namespace Trevalder

#endif
