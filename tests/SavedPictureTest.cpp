// A drawing test's picture is written only where a person asks for it (the
// folder VORN_TEST_PICTURES names), never beside the build.
#include "support/GlContext.h"
#include "support/SavedPicture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

using namespace Trevalder;

namespace
{

// The pictures' variable set (or unset, for null) for one scope, and put
// back as it was.
class PicturesVariable
{
public:
    explicit PicturesVariable(const char* value)
    {
        const char* old = std::getenv(TEST_PICTURES_VARIABLE);
        m_had = old != nullptr;
        m_old = m_had ? old : "";
        Set(value);
    }
    ~PicturesVariable() { Set(m_had ? m_old.c_str() : nullptr); }

private:
    static void Set(const char* value)
    {
        if (value)
        {
            setenv(TEST_PICTURES_VARIABLE, value, 1);
        }
        else
        {
            unsetenv(TEST_PICTURES_VARIABLE);
        }
    }
    bool m_had;
    std::string m_old;
};

// The width and height a PNG file's header gives; 0 and 0 when it is no PNG.
std::pair<int, int> PngSize(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof(header)) || header[1] != 'P' || header[2] != 'N' ||
        header[3] != 'G')
    {
        return {0, 0};
    }
    auto word = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
    return {word(16), word(20)};
}

} // namespace

TEST(SavedPicture, IsWrittenOnlyIntoTheFolderAPersonAsksFor)
{
    REQUIRE_GL();
    const std::string name = "saved-picture-test";
    const std::string besideTheBuild = std::string(VORN_BUILD_DIR) + "/test-pictures/" + name + ".png";
    std::filesystem::remove(besideTheBuild);
    {
        PicturesVariable unasked(nullptr);
        EXPECT_TRUE(SaveWindowPicture(name));
        EXPECT_FALSE(std::filesystem::exists(besideTheBuild));
    }
    {
        PicturesVariable empty("");
        EXPECT_TRUE(SaveWindowPicture(name));
        EXPECT_FALSE(std::filesystem::exists(besideTheBuild));
    }
    TempDir dir;
    const std::string folder = dir.Path() + "pictures";
    {
        PicturesVariable asked(folder.c_str());
        EXPECT_TRUE(SaveWindowPicture(name));
    }
    const std::pair<int, int> windowSize(+GlContext::WIDTH, +GlContext::HEIGHT);
    EXPECT_EQ(PngSize(folder + "/" + name + ".png"), windowSize);
    EXPECT_FALSE(std::filesystem::exists(besideTheBuild));
    {
        // A folder that cannot be made: a file stands in its place.
        PicturesVariable blocked(dir.Write("a-file", "x").c_str());
        EXPECT_FALSE(SaveWindowPicture(name));
    }
}
