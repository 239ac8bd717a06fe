/*
 * Reads a particle count from a file and accepts it only between 0 and MAX_PARTICLE_COUNT, leaving
 * *pCount unchanged on any failure.
 */
#include "scene/ParticleCount.h"

#include "foundation/File.h"

namespace Trevalder
{

bool LoadParticleCount(File* pFile, int* pCount)
{
    int count = 0;
    if (!pFile->GetInteger(&count))
    {
        pFile->ReportError("Expected number of particles.");
        return false;
    }
    if (count < 0 || count > MAX_PARTICLE_COUNT)
    {
        pFile->ReportError("Bad number of particles.");
        return false;
    }
    *pCount = count;
    return true;
}

} // namespace Trevalder
