// Small sound files made in memory for the sound tests: a sine tone as a
// 16-bit mono WAV or as Ogg Vorbis.  NoAudioDevice makes the machine look
// as if it had no sound while it lives.
#ifndef TREVALDER_TEST_SOUND_FIXTURES_H
#define TREVALDER_TEST_SOUND_FIXTURES_H

#include <string>

namespace Trevalder
{

std::string MakeWavBytes(double hz, double seconds, int sampleRate = 44100);
// The length of a sound a test expects to hear still playing: far longer
// than any stretch a test lets pass, however busy the machine, so that it
// plays until the test stops it.  Made at LONG_SOUND_RATE, which keeps it
// small.
const double LONG_SOUND_SECONDS = 120.0;
const int LONG_SOUND_RATE = 8000;
// Empty when the encoder fails.
std::string MakeOggBytes(double hz, double seconds, int sampleRate = 44100);

// Points SDL at an audio driver that does not exist, and back afterwards.
class NoAudioDevice
{
public:
    NoAudioDevice();
    ~NoAudioDevice();

private:
    NoAudioDevice(const NoAudioDevice&);
    NoAudioDevice& operator=(const NoAudioDevice&);
    std::string m_driver;
};

} // namespace Trevalder

#endif
