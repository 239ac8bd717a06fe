// The particle count that particle files and explosion files share: each
// particle is a node or a body of its own, built (for a particle system,
// loaded) one by one, so a count beyond MAX_PARTICLE_COUNT is bad data
// rather than an effect.
#ifndef TREVALDER_PARTICLE_COUNT_H
#define TREVALDER_PARTICLE_COUNT_H

namespace Trevalder
{

class File;

const int MAX_PARTICLE_COUNT = 10000;

// Reads the count: "Expected number of particles." when there is none,
// "Bad number of particles." when it is negative or above
// MAX_PARTICLE_COUNT; false after either.
bool LoadParticleCount(File* pFile, int* pCount);

} // namespace Trevalder

#endif
