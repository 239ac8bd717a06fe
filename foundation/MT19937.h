// The Mersenne Twister MT19937 random generator with one process-wide
// state.  Generated levels must come out the same for the same level number
// on every run and machine, so the sequence for a seed is exactly that of the
// published generator (init_genrand / init_by_array initialisation).  The
// whole state is regenerated in one pass when its outputs are used up, and a
// generator that was never seeded seeds itself with 5489 on first use.
//
// The state is unlocked: only the main thread draws numbers.
#ifndef TREVALDER_MT19937_H
#define TREVALDER_MT19937_H

namespace Trevalder
{

// Seeds from the low 32 bits of s.
void init_genrand(unsigned long s);
// Seeds from an array of 32-bit words (base seed 19650218).
void init_by_array(const unsigned long initKey[], int keyLength);

// The next output, 32 bits.
unsigned long genrand_int32();
// The next output shifted right by 1 (31 bits).
long genrand_int31();
// The next output as a double in [0, 1], [0, 1) and (0, 1).
double genrand_real1();
double genrand_real2();
double genrand_real3();
// A double in [0, 1) with 53-bit resolution, from two outputs.
double genrand_res53();

} // namespace Trevalder

#endif
