/*
 * Loads a target by reading only its bounding-sphere record.
 */
#include "world/Target.h"

namespace Trevalder
{

bool Target::Load(File* pFile)
{
    return m_sphere.Load(pFile);
}

} // namespace Trevalder
