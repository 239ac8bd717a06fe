// Writes MD2 keyframe meshes for the data-set tools and the tests.
//
// An Md2Data holds the file's parts as the format stores them (vertex bytes
// with per-frame scale and translation, texture coordinates in skin pixels,
// GL command lists); SerialiseMd2 lays them out behind the 68-byte header,
// all numbers little-endian, with every count and offset filled in.
#ifndef TREVALDER_TOOLS_MD2_WRITER_H
#define TREVALDER_TOOLS_MD2_WRITER_H

#include <array>
#include <string>
#include <vector>

namespace Trevalder
{

struct Md2FrameData
{
    std::string name;                    // at most 15 characters are kept
    float scale[3] = {1, 1, 1};
    float translate[3] = {0, 0, 0};
    std::vector<unsigned char> vertices; // x, y, z, normal index per vertex
};

struct Md2GlVertex
{
    float s, t; // t counted from the top of the skin
    int index;  // vertex number
};

struct Md2GlList
{
    bool fan = false; // a fan, else a strip
    std::vector<Md2GlVertex> vertices;
};

struct Md2Data
{
    int skinWidth = 256;
    int skinHeight = 256;
    std::vector<std::string> skins;                    // at most 63 characters kept
    std::vector<std::array<short, 2> > texCoords;      // in skin pixels
    std::vector<std::array<unsigned short, 6> > triangles; // 3 vertex, 3 texCoord indices
    int numVertices = 0;
    std::vector<Md2FrameData> frames;
    std::vector<Md2GlList> glLists; // the closing 0 count is added
};

// Byte offsets of the header's integers.
enum Md2HeaderOffset
{
    MD2_IDENT = 0,
    MD2_VERSION = 4,
    MD2_SKIN_WIDTH = 8,
    MD2_SKIN_HEIGHT = 12,
    MD2_FRAME_SIZE = 16,
    MD2_NUM_SKINS = 20,
    MD2_NUM_VERTICES = 24,
    MD2_NUM_ST = 28,
    MD2_NUM_TRIANGLES = 32,
    MD2_NUM_GL_COMMANDS = 36,
    MD2_NUM_FRAMES = 40,
    MD2_OFS_SKINS = 44,
    MD2_OFS_ST = 48,
    MD2_OFS_TRIANGLES = 52,
    MD2_OFS_FRAMES = 56,
    MD2_OFS_GL_COMMANDS = 60,
    MD2_OFS_END = 64
};

std::vector<unsigned char> SerialiseMd2(const Md2Data& data);

// Reads and writes one little-endian 32-bit value inside serialised bytes.
int GetMd2Int(const std::vector<unsigned char>& bytes, std::size_t offset);
void SetMd2Int(std::vector<unsigned char>* pBytes, std::size_t offset, int value);

// Writes the serialised mesh to path; false (with a line on standard error)
// when the file cannot be written whole.
bool WriteMd2(const std::string& path, const Md2Data& data);

} // namespace Trevalder

#endif
