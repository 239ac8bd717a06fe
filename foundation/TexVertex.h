// A pair of texture coordinates (s across, t up).  A plain value.
#ifndef TREVALDER_TEX_VERTEX_H
#define TREVALDER_TEX_VERTEX_H

namespace Trevalder
{

class File;

class TexVertex
{
public:
    TexVertex() : s(0), t(0) {}
    TexVertex(float ss, float tt) : s(ss), t(tt) {}

    // Reads the record (s, t lines).  On a missing value reports
    // "Expected vertex S." (T) and returns false; s stays if it was read.
    bool Load(File* pFile);
    // Writes "// Texture (s, t)" and the two values; false when a line could
    // not be written.
    bool Save(File* pFile) const;

    // glTexCoord with (s, t).
    void DrawVertex() const;

    float s;
    float t;
};

} // namespace Trevalder

#endif
