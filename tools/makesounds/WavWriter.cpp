/*
 * Builds WAV bytes in memory, a 44-byte RIFF header followed by mono 16-bit samples, and hands
 * them to WriteBytes. The little-endian and sample helpers are also used by the tracker writer.
 */
#include "WavWriter.h"

#include "common/WriteBytes.h"

#include <algorithm>
#include <cmath>

namespace Trevalder
{

void PutU16(std::string* pOut, unsigned value)
{
    pOut->push_back(static_cast<char>(value & 0xFF));
    pOut->push_back(static_cast<char>((value >> 8) & 0xFF));
}

void PutU32(std::string* pOut, uint32_t value)
{
    // Low half first, giving little-endian order.
    PutU16(pOut, value & 0xFFFF);
    PutU16(pOut, value >> 16);
}

int16_t ToPcm16(float sample)
{
    float clamped = std::max(-1.0f, std::min(1.0f, sample));
    // Clamped to -1..1 and scaled by 32767, so -1 maps to -32767, never -32768. 0.5 gives 16383.5,
    // which lround rounds away from zero to 16384.
    return static_cast<int16_t>(std::lround(clamped * 32767.0f));
}

std::string WavWriter::Encode(const Samples& sound, int sampleRate)
{
    // Two bytes per mono sample.
    const uint32_t dataBytes = static_cast<uint32_t>(sound.size() * 2);
    std::string out("RIFF");
    // The RIFF size counts everything after this field: 36 header bytes plus the data.
    PutU32(&out, 36 + dataBytes);
    out += "WAVEfmt ";
    PutU32(&out, 16);             // format chunk size
    PutU16(&out, 1);              // PCM
    PutU16(&out, 1);              // mono
    PutU32(&out, static_cast<uint32_t>(sampleRate));
    PutU32(&out, static_cast<uint32_t>(sampleRate * 2)); // bytes per second
    PutU16(&out, 2);              // bytes per frame
    PutU16(&out, 16);             // bits per sample
    out += "data";
    PutU32(&out, dataBytes);
    for (float s : sound)
    {
        PutU16(&out, static_cast<uint16_t>(ToPcm16(s)));
    }
    return out;
}

bool WavWriter::Write(const std::string& path, const Samples& sound, int sampleRate)
{
    // Returns WriteBytes' result unchanged.
    return WriteBytes(path, Encode(sound, sampleRate));
}

} // namespace Trevalder
