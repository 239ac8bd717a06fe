// Small sound files made in memory for the sound tests: a sine tone as a
// 16-bit mono WAV or as Ogg Vorbis.
#ifndef TREVALDER_TEST_SOUND_FIXTURES_H
#define TREVALDER_TEST_SOUND_FIXTURES_H

#include <string>

namespace Trevalder
{

std::string MakeWavBytes(double hz, double seconds, int sampleRate = 44100);
// Empty when the encoder fails.
std::string MakeOggBytes(double hz, double seconds, int sampleRate = 44100);

} // namespace Trevalder

#endif
