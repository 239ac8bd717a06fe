/*
 * Serialises an Md2Data into MD2 file bytes and writes them with WriteBytes. SerialiseMd2 first
 * encodes each part into its own buffer so that its size is known. It then derives every offset
 * from the 68-byte header onward, writes the header and appends the parts in offset order.
 * GetMd2Int and SetMd2Int read or overwrite one 32-bit integer in bytes already serialised.
 */
#include "Md2Writer.h"

#include "WriteBytes.h"

#include <cstring>

namespace Trevalder
{

namespace
{

void PutLe32(std::vector<unsigned char>* pOut, unsigned value)
{
    for (int i = 0; i < 4; ++i)
    {
        pOut->push_back((value >> (8 * i)) & 0xff);
    }
}

void PutLe16(std::vector<unsigned char>* pOut, unsigned value)
{
    pOut->push_back(value & 0xff);
    pOut->push_back((value >> 8) & 0xff);
}

// Writes the float's bit pattern, copied through memcpy rather than converted.
void PutFloat(std::vector<unsigned char>* pOut, float value)
{
    unsigned bits;
    std::memcpy(&bits, &value, sizeof bits);
    PutLe32(pOut, bits);
}

// A zero-padded name field of size bytes, always ending in a zero byte.
void PutName(std::vector<unsigned char>* pOut, const std::string& name, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i)
    {
        // Copies at most size - 1 characters, so the last byte is always zero: with size 16, a
        // 20-character name keeps its first 15.
        pOut->push_back(i + 1 < size && i < name.size() ? static_cast<unsigned char>(name[i]) : 0);
    }
}

} // namespace

std::vector<unsigned char> SerialiseMd2(const Md2Data& data)
{
    std::vector<unsigned char> skins, texCoords, triangles, frames, commands;
    for (const std::string& skin : data.skins)
    {
        PutName(&skins, skin, 64);
    }
    for (const auto& st : data.texCoords)
    {
        PutLe16(&texCoords, static_cast<unsigned short>(st[0]));
        PutLe16(&texCoords, static_cast<unsigned short>(st[1]));
    }
    for (const auto& triangle : data.triangles)
    {
        for (unsigned short index : triangle)
        {
            PutLe16(&triangles, index);
        }
    }
    // Each frame record holds 12 bytes of scale, 12 of translation and 16 of name, then 4 bytes
    // per vertex.
    const int frameSize = 40 + 4 * data.numVertices;
    for (const Md2FrameData& frame : data.frames)
    {
        for (float s : frame.scale)
        {
            PutFloat(&frames, s);
        }
        for (float t : frame.translate)
        {
            PutFloat(&frames, t);
        }
        PutName(&frames, frame.name, 16);
        std::vector<unsigned char> vertices = frame.vertices;
        // Pads short vertex data with zeros, or cuts long data, so that every frame has exactly
        // the size announced in the header.
        vertices.resize(4 * static_cast<std::size_t>(data.numVertices), 0);
        frames.insert(frames.end(), vertices.begin(), vertices.end());
    }
    for (const Md2GlList& list : data.glLists)
    {
        int count = static_cast<int>(list.vertices.size());
        // A negative count marks a fan and a positive one a strip: a fan of 5 vertices writes -5
        // as its two's-complement bits.
        PutLe32(&commands, static_cast<unsigned>(list.fan ? -count : count));
        for (const Md2GlVertex& v : list.vertices)
        {
            PutFloat(&commands, v.s);
            PutFloat(&commands, v.t);
            PutLe32(&commands, static_cast<unsigned>(v.index));
        }
    }
    PutLe32(&commands, 0);

    // The header is 68 bytes (the 4-byte ident and 16 integers), so the first part starts there
    // and each later part starts where the one before ends.
    const unsigned ofsSkins = 68;
    const unsigned ofsSt = ofsSkins + skins.size();
    const unsigned ofsTriangles = ofsSt + texCoords.size();
    const unsigned ofsFrames = ofsTriangles + triangles.size();
    const unsigned ofsCommands = ofsFrames + frames.size();
    const unsigned ofsEnd = ofsCommands + commands.size();

    std::vector<unsigned char> out;
    out.push_back('I');
    out.push_back('D');
    out.push_back('P');
    out.push_back('2');
    PutLe32(&out, 8); // the format's version
    PutLe32(&out, data.skinWidth);
    PutLe32(&out, data.skinHeight);
    PutLe32(&out, frameSize);
    PutLe32(&out, data.skins.size());
    PutLe32(&out, data.numVertices);
    PutLe32(&out, data.texCoords.size());
    PutLe32(&out, data.triangles.size());
    // The command count is in 4-byte words, not in lists.
    PutLe32(&out, commands.size() / 4);
    PutLe32(&out, data.frames.size());
    PutLe32(&out, ofsSkins);
    PutLe32(&out, ofsSt);
    PutLe32(&out, ofsTriangles);
    PutLe32(&out, ofsFrames);
    PutLe32(&out, ofsCommands);
    PutLe32(&out, ofsEnd);
    for (const auto* part : {&skins, &texCoords, &triangles, &frames, &commands})
    {
        out.insert(out.end(), part->begin(), part->end());
    }
    return out;
}

int GetMd2Int(const std::vector<unsigned char>& bytes, std::size_t offset)
{
    unsigned value = 0;
    // Assembles the value from the highest byte down, so offset..offset+3 are read little-endian;
    // at() throws std::out_of_range past the end.
    for (int i = 3; i >= 0; --i)
    {
        value = (value << 8) | bytes.at(offset + i);
    }
    return static_cast<int>(value);
}

void SetMd2Int(std::vector<unsigned char>* pBytes, std::size_t offset, int value)
{
    for (int i = 0; i < 4; ++i)
    {
        pBytes->at(offset + i) = (static_cast<unsigned>(value) >> (8 * i)) & 0xff;
    }
}

bool WriteMd2(const std::string& path, const Md2Data& data)
{
    return WriteBytes(path, SerialiseMd2(data));
}

} // namespace Trevalder
