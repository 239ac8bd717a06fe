/*
 * Copies the test window's back buffer into a PNG when VORN_TEST_PICTURES names a folder; an unset
 * or empty variable counts as success with nothing written.
 */
#include "support/SavedPicture.h"

#include "common/PngWriter.h"
#include "support/GlContext.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace Trevalder
{

const char* const TEST_PICTURES_VARIABLE = "VORN_TEST_PICTURES";

bool SaveWindowPicture(const std::string& name)
{
    const char* folder = std::getenv(TEST_PICTURES_VARIABLE);
    if (!folder || !*folder)
    {
        return true;
    }
    const int w = GlContext::WIDTH, h = GlContext::HEIGHT;
    std::vector<unsigned char> rgb(static_cast<size_t>(w) * h * 3);
    glFinish();
    // Alignment 1 packs each row at exactly w * 3 bytes, matching the indexing below.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    RgbImage image(w, h);
    for (int y = 0; y < h; ++y)
    {
        for (int x = 0; x < w; ++x)
        {
            // GL rows run bottom first, so image row y reads GL row h - 1 - y: with h of 4, row 0
            // reads row 3.
            const unsigned char* p = &rgb[(static_cast<size_t>(h - 1 - y) * w + x) * 3];
            image.Set(x, y, p[0], p[1], p[2]);
        }
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return WritePng(std::string(folder) + "/" + name + ".png", image);
}

} // namespace Trevalder
