// Writes mono 16-bit PCM WAV files (RIFF, little-endian).
#ifndef TREVALDER_TOOLS_WAV_WRITER_H
#define TREVALDER_TOOLS_WAV_WRITER_H

#include "Synth.h"

#include <string>

namespace Trevalder
{

class WavWriter
{
public:
    // The bytes of a WAV file holding the sound at the given rate.
    static std::string Encode(const Samples& sound, int sampleRate);
    static bool Write(const std::string& path, const Samples& sound, int sampleRate);
};

// Appends little-endian integers and clamped 16-bit samples; shared with the
// tracker writer.
void PutU16(std::string* pOut, unsigned value);
void PutU32(std::string* pOut, uint32_t value);
int16_t ToPcm16(float sample);

} // namespace Trevalder

#endif
