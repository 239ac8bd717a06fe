// The most particles that particle files and explosion files may ask for:
// each particle is a node or a body of its own, built (for a particle
// system, loaded) one by one, so a count beyond MAX_PARTICLE_COUNT is bad
// data rather than an effect.  Both read their count with
// File::ExpectIntegerIn from 0 to MAX_PARTICLE_COUNT ("Expected number of
// particles.", "Bad number of particles.").
#ifndef TREVALDER_PARTICLE_COUNT_H
#define TREVALDER_PARTICLE_COUNT_H

namespace Trevalder
{

const int MAX_PARTICLE_COUNT = 10000;

} // namespace Trevalder

#endif
