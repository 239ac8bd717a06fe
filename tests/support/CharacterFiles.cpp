/*
 * Builds a small MD2 figure in memory, writes it and its two skins into a temporary folder, and
 * composes the character-list text that names them. Frame makes one flat square per animation
 * frame, MeshBytes gathers the frames under numbered names and serialises them, and
 * LoadFigureLibrary writes every file plus "charlist.txt" before handing that list to the
 * character library.
 */
#include "support/CharacterFiles.h"

#include "common/Md2Writer.h"
#include "support/TestBitmap.h"
#include "world/CharacterManager.h"

#include <vector>

namespace Trevalder
{

namespace
{

// A flat square facing the viewer, decoded to about 1.0 across.
Md2FrameData Frame(const std::string& name, unsigned char lift)
{
    Md2FrameData frame;
    frame.name = name;
    for (int k = 0; k < 3; ++k)
    {
        // An MD2 vertex byte decodes as byte * scale + translate, so byte 100 lands on 0 and bytes
        // 50 and 150 on -50/3 and 50/3.
        frame.scale[k] = 1.0f / 3.0f;
        frame.translate[k] = -100.0f / 3.0f;
    }
    // Four vertices of four bytes each; the third byte of the first two is the frame's lift, so
    // each frame of an animation differs.
    frame.vertices = {100, 50, lift, 0, 100, 150, lift, 0, 100, 150, 200, 0, 100, 50, 200, 0};
    return frame;
}

std::string MeshBytes()
{
    Md2Data data;
    data.skins = {"fig.bmp"};
    data.texCoords = {{{0, 0}}, {{128, 0}}, {{128, 128}}, {{0, 128}}};
    data.triangles = {{{0, 1, 2, 0, 1, 2}}, {{0, 2, 3, 0, 2, 3}}};
    data.numVertices = 4;
    const std::vector<std::pair<std::string, int>> animations = {
        {"stand", FIG_STAND_FRAMES}, {"run", 2},  {"paina", FIG_SHORT_FRAMES},
        {"jump", FIG_SHORT_FRAMES},  {"walk", 2}, {"deatha", FIG_SHORT_FRAMES}};
    for (const auto& animation : animations)
    {
        for (int i = 1; i <= animation.second; ++i)
        {
            // Names run from 1, e.g. "stand1" to "stand16", and frame i gets lift i.
            data.frames.push_back(Frame(animation.first + std::to_string(i), static_cast<unsigned char>(i)));
        }
    }
    Md2GlList strip;
    strip.vertices = {{0, 0, 0}, {1, 0, 1}, {0, 1, 3}, {1, 1, 2}};
    data.glLists.push_back(strip);
    std::vector<unsigned char> bytes = SerialiseMd2(data);
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

void WriteCharacterFiles(const TempDir& dir)
{
    dir.Write("fig.md2", MeshBytes());
    dir.Write("fig_blink.bmp", TestBitmap(4, 4, TestRgb{0, 0, 128}));
    dir.Write("fig.bmp", TestBitmap(4, 4, TestRgb{255, 255, 255}));
}

std::string CharacterList(int count, const std::string& entries)
{
    // The first lines are the list's version 3, one mesh named "fig.md2", then the entry count.
    return "3\n1\nfig.md2\n" + std::to_string(count) + "\n" + entries;
}

std::string BlinkingEntry(const std::string& id)
{
    return id + "\nmd2blinkeyes\nfig.md2\n2\nfig_blink.bmp\n0\nfig.bmp\n0\n";
}

std::string RegularEntry(const std::string& id)
{
    return id + "\nmd2\nfig.md2\n1\nfig.bmp\n0\n";
}

bool LoadFigureLibrary(const TempDir& dir)
{
    WriteCharacterFiles(dir);
    dir.Write("charlist.txt", CharacterList(2, BlinkingEntry("fig") + RegularEntry("plain")));
    return CharacterManager::Instance()->LoadCharacters("charlist.txt");
}

} // namespace Trevalder
