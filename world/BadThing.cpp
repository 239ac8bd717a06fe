#include "world/BadThing.h"

#include "foundation/File.h"

namespace Trevalder
{

bool BadThing::Load(File* pFile)
{
    // The sphere reports its own failure.
    return m_sphere.Load(pFile) && pFile->ExpectFloat(&m_playerDamage, "Expected player damage.");
}

} // namespace Trevalder
