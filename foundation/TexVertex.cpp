#include "foundation/TexVertex.h"

#include "foundation/File.h"
#include "foundation/Records.h"

#include <GL/gl.h>

namespace Trevalder
{

bool TexVertex::Load(File* pFile)
{
    float* const targets[] = {&s, &t};
    const char* const messages[] = {"Expected vertex S.", "Expected vertex T."};
    return LoadFloats(pFile, targets, messages, 2);
}

bool TexVertex::Save(File* pFile) const
{
    bool ok = pFile->WriteComment("// Texture (s, t)");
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
