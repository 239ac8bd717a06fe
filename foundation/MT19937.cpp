/*
 * Keeps the generator state in one file-scope array of N words, with s_next as the next word to
 * hand out and s_left counting draws until the array must be regenerated. Every public draw goes
 * through NextWord, which regenerates the whole array in place with NextState when s_left reaches
 * 0 and then scrambles the chosen word. The seeding functions refill the array and set s_left to
 * 1, so the next draw regenerates first.
 */
#include "foundation/MT19937.h"

#include "foundation/ProcessState.h"

#include <cstdint>

namespace Trevalder
{

namespace
{

const int N = 624;
const int M = 397;
const std::uint32_t MATRIX_A = 0x9908b0dfu;
const std::uint32_t UPPER_MASK = 0x80000000u;
const std::uint32_t LOWER_MASK = 0x7fffffffu;

std::uint32_t s_state[N];
// 1 makes the very first draw regenerate, which seeds with 5489 when nothing has seeded yet.
int s_left = 1;
bool s_initialised = false;
int s_next = 0;

// Unseeded again, as the program starts: the next draw seeds with the
// generator's default.
void ForgetSeed()
{
    s_left = 1;
    s_initialised = false;
    s_next = 0;
}
// Initialising this namespace-scope constant makes the registration call run during static
// initialisation; the value itself is never read here.
const bool s_resetRegistered = ProcessState::Register(&ForgetSeed);

inline std::uint32_t MixBits(std::uint32_t u, std::uint32_t v)
{
    return (u & UPPER_MASK) | (v & LOWER_MASK);
}

inline std::uint32_t Twist(std::uint32_t u, std::uint32_t v)
{
    return (MixBits(u, v) >> 1) ^ ((v & 1u) ? MATRIX_A : 0u);
}

// Regenerates all N words at once.
void NextState()
{
    if (!s_initialised)
    {
        init_genrand(5489u);
    }
    // The current draw then takes word 0, the next 623 draws take words 1 to 623, and the draw
    // after that brings s_left to 0 again.
    s_left = N;
    s_next = 0;
    int k = 0;
    // Updated in increasing k: here s_state[k + 1] and s_state[k + M] are still old words, while
    // the second loop's k + M - N and the last step's word 0 are already new.
    for (; k < N - M; ++k)
    {
        s_state[k] = s_state[k + M] ^ Twist(s_state[k], s_state[k + 1]);
    }
    for (; k < N - 1; ++k)
    {
        s_state[k] = s_state[k + M - N] ^ Twist(s_state[k], s_state[k + 1]);
    }
    s_state[N - 1] = s_state[M - 1] ^ Twist(s_state[N - 1], s_state[0]);
}

std::uint32_t NextWord()
{
    if (--s_left == 0)
    {
        NextState();
    }
    std::uint32_t y = s_state[s_next++];
    y ^= (y >> 11);
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= (y >> 18);
    return y;
}

} // namespace

void init_genrand(unsigned long s)
{
    s_state[0] = static_cast<std::uint32_t>(s);
    for (int j = 1; j < N; ++j)
    {
        std::uint32_t previous = s_state[j - 1];
        s_state[j] = 1812433253u * (previous ^ (previous >> 30)) + static_cast<std::uint32_t>(j);
    }
    s_left = 1;
    s_initialised = true;
}

void init_by_array(const unsigned long initKey[], int keyLength)
{
    init_genrand(19650218u);
    int i = 1;
    int j = 0;
    // Runs max(N, keyLength) steps so every key word is mixed in at least once; i cycles through 1
    // to N-1, copying the last word into word 0 at each wrap.
    for (int k = (N > keyLength ? N : keyLength); k > 0; --k)
    {
        std::uint32_t previous = s_state[i - 1];
        s_state[i] = (s_state[i] ^ ((previous ^ (previous >> 30)) * 1664525u)) +
                     static_cast<std::uint32_t>(initKey[j]) + static_cast<std::uint32_t>(j);
        ++i;
        ++j;
        if (i >= N)
        {
            s_state[0] = s_state[N - 1];
            i = 1;
        }
        if (j >= keyLength)
        {
            j = 0;
        }
    }
    for (int k = N - 1; k > 0; --k)
    {
        std::uint32_t previous = s_state[i - 1];
        s_state[i] = (s_state[i] ^ ((previous ^ (previous >> 30)) * 1566083941u)) - static_cast<std::uint32_t>(i);
        ++i;
        if (i >= N)
        {
            s_state[0] = s_state[N - 1];
            i = 1;
        }
    }
    s_state[0] = 0x80000000u; // a non-zero initial state is assured
    s_left = 1;
    s_initialised = true;
}

unsigned long genrand_int32()
{
    return NextWord();
}

long genrand_int31()
{
    return static_cast<long>(NextWord() >> 1);
}

double genrand_real1()
{
    return NextWord() * (1.0 / 4294967295.0);
}

double genrand_real2()
{
    return NextWord() * (1.0 / 4294967296.0);
}

double genrand_real3()
{
    // The half-step offset keeps results strictly inside (0, 1): word 0 gives 2^-33.
    return (static_cast<double>(NextWord()) + 0.5) * (1.0 / 4294967296.0);
}

double genrand_res53()
{
    std::uint32_t a = NextWord() >> 5;
    std::uint32_t b = NextWord() >> 6;
    // a keeps 27 bits and b 26, so a * 2^26 + b is a 53-bit integer, scaled by 2^-53 into [0, 1).
    return (a * 67108864.0 + b) * (1.0 / 9007199254740992.0);
}

} // namespace Trevalder
