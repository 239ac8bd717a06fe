/*
 * Reads, writes and draws one texture coordinate pair through File and OpenGL.
 */
#include "foundation/TexVertex.h"

#include "foundation/File.h"

#include <GL/gl.h>

namespace Trevalder
{

bool TexVertex::Load(File* pFile)
{
    return pFile->ExpectFloats({{&s, "Expected vertex S."}, {&t, "Expected vertex T."}});
}

bool TexVertex::Save(File* pFile) const
{
    bool ok = pFile->WriteComment("// Texture (s, t)");
    // Each write runs even after an earlier failure; ok only records whether all of them
    // succeeded.
    ok = pFile->WriteFloat(s) && ok;
    ok = pFile->WriteFloat(t) && ok;
    return ok;
}

void TexVertex::DrawVertex() const
{
    const float st[2] = {s, t};
    glTexCoord2fv(st);
}

} // namespace Trevalder
