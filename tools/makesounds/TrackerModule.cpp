/*
 * Serialises a TrackerModule into Impulse Tracker module bytes. AddInstrument and AddPattern
 * append to lists that cells (1-based instruments) and the order list (0-based patterns) refer to.
 * Encode writes the header, the channel tables and the order list, then reserves the offset
 * tables. It then appends sample headers, packed patterns and finally raw sample data, patching
 * each offset once the position of its target is known. The little-endian writers and ToPcm16 are
 * shared from WavWriter.
 */
#include "TrackerModule.h"

#include "WavWriter.h"

namespace Trevalder
{

namespace
{
// Every sample header is padded to this many bytes, the fixed "IMPS" header length.
const size_t SAMPLE_HEADER_SIZE = 0x50;

void PutU8(std::string* pOut, int value)
{
    // Only the low byte is written.
    pOut->push_back(static_cast<char>(value & 0xFF));
}

// A fixed-size, zero-padded text field.
void PutText(std::string* pOut, const std::string& text, size_t size)
{
    // Cut to size - 1 so at least one zero byte follows: a 26-byte field holds up to 25
    // characters.
    std::string field = text.substr(0, size - 1);
    field.resize(size, '\0');
    *pOut += field;
}

// Overwrites four already-reserved bytes, low byte first. The bytes at `at` must already exist.
void PatchU32(std::string* pOut, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
    {
        (*pOut)[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}
} // namespace

TrackerModule::TrackerModule(const std::string& title, int channels, int speed, int tempo)
    : m_title(title), m_channels(channels), m_speed(speed), m_tempo(tempo)
{
}

int TrackerModule::AddInstrument(const Instrument& instrument)
{
    m_instruments.push_back(instrument);
    // The size after the push is the 1-based number: the first instrument is 1, because a cell's 0
    // means none.
    return static_cast<int>(m_instruments.size());
}

int TrackerModule::AddPattern(int rows)
{
    // Each row gets m_channels default cells. The channel count at creation therefore bounds
    // SetCell.
    m_patterns.push_back(Pattern(static_cast<size_t>(rows), std::vector<Cell>(static_cast<size_t>(m_channels))));
    return static_cast<int>(m_patterns.size()) - 1;
}

void TrackerModule::SetCell(int pattern, int row, int channel, const Cell& cell)
{
    // at() throws std::out_of_range for a bad pattern, row or channel instead of writing past the
    // end.
    m_patterns.at(static_cast<size_t>(pattern)).at(static_cast<size_t>(row)).at(static_cast<size_t>(channel)) = cell;
}

std::string TrackerModule::EncodePattern(const Pattern& pattern) const
{
    std::string packed;
    for (const std::vector<Cell>& row : pattern)
    {
        for (int channel = 0; channel < m_channels; ++channel)
        {
            const Cell& cell = row[static_cast<size_t>(channel)];
            // Mask bits are 1 note, 2 instrument, 4 volume and 8 effect. A cell left at defaults
            // writes nothing.
            int mask = (cell.note >= 0 ? 1 : 0) | (cell.instrument > 0 ? 2 : 0) |
                       (cell.volume >= 0 ? 4 : 0) | (cell.command > 0 ? 8 : 0);
            if (mask == 0)
            {
                continue;
            }
            // Every cell carries its own mask; no "same as last" shortcuts.
            PutU8(&packed, (channel + 1) | 0x80);
            PutU8(&packed, mask);
            if (mask & 1)
            {
                PutU8(&packed, cell.note);
            }
            if (mask & 2)
            {
                PutU8(&packed, cell.instrument);
            }
            if (mask & 4)
            {
                PutU8(&packed, cell.volume);
            }
            if (mask & 8)
            {
                // The effect letter becomes its 1-based place in the alphabet: 'A' is 1 and 'T' is
                // 20.
                PutU8(&packed, cell.command - 'A' + 1);
                PutU8(&packed, cell.parameter);
            }
        }
        PutU8(&packed, 0); // end of row
    }
    std::string out;
    // Eight-byte header: the packed length (the header itself excluded), the row count and four
    // reserved bytes.
    PutU16(&out, static_cast<unsigned>(packed.size()));
    PutU16(&out, static_cast<unsigned>(pattern.size()));
    PutU32(&out, 0);
    return out + packed;
}

std::string TrackerModule::Encode() const
{
    std::vector<int> orders = m_order;
    // The order count written below includes this end marker.
    orders.push_back(255); // end of song
    const size_t instrumentCount = m_instruments.size();
    const size_t patternCount = m_patterns.size();

    std::string out("IMPM");
    PutText(&out, m_title, 26);
    PutU16(&out, 0x1004);                 // row highlights: every 4, every 16
    PutU16(&out, static_cast<unsigned>(orders.size()));
    PutU16(&out, 0);                      // no instruments: sample mode
    PutU16(&out, static_cast<unsigned>(instrumentCount));
    PutU16(&out, static_cast<unsigned>(patternCount));
    PutU16(&out, 0x0214);                 // made with format version 2.14
    PutU16(&out, 0x0200);                 // readable from 2.00 on
    PutU16(&out, 0x0009);                 // stereo, linear slides
    PutU16(&out, 0);                      // no message
    PutU8(&out, 128);                     // global volume
    PutU8(&out, 48);                      // mix volume
    PutU8(&out, m_speed);
    PutU8(&out, m_tempo);
    PutU8(&out, 128);                     // stereo separation
    PutU8(&out, 0);                       // pitch wheel depth
    PutU16(&out, 0);                      // message length
    PutU32(&out, 0);                      // message offset
    PutU32(&out, 0);                      // reserved
    for (int channel = 0; channel < 64; ++channel)
    {
        // Used channels spread a little left and right; the rest are off.
        int pan = channel % 2 == 0 ? 24 : 40;
        // Pan 32 is the centre, so used channels sit 8 either side of it. The 128 bit disables a
        // channel.
        PutU8(&out, channel < m_channels ? pan : 32 + 128);
    }
    for (int channel = 0; channel < 64; ++channel)
    {
        // Every channel gets full channel volume.
        PutU8(&out, 64);
    }
    for (int order : orders)
    {
        PutU8(&out, order);
    }

    // Two tables of 32-bit offsets follow the orders, instruments first and then patterns. They
    // are zeroed now and patched as each block is appended.
    const size_t sampleOffsets = out.size();
    const size_t patternOffsets = sampleOffsets + 4 * instrumentCount;
    out.resize(patternOffsets + 4 * patternCount, '\0');

    std::vector<size_t> samplePointerFields;
    for (size_t i = 0; i < instrumentCount; ++i)
    {
        const Instrument& in = m_instruments[i];
        PatchU32(&out, sampleOffsets + 4 * i, static_cast<uint32_t>(out.size()));
        size_t start = out.size();
        // A loop needs its end past its start and within the sound. Otherwise the loop flag and
        // both points are written as 0.
        bool loop = in.loopEnd > in.loopStart && in.loopEnd <= in.sound.size();
        out += "IMPS";
        PutText(&out, in.name, 12);           // file name
        PutU8(&out, 0);
        PutU8(&out, 64);                      // global volume
        PutU8(&out, 0x01 | 0x02 | (loop ? 0x10 : 0)); // has data, 16-bit, loop
        PutU8(&out, in.volume);
        PutText(&out, in.name, 26);
        PutU8(&out, 0x01);                    // signed samples
        PutU8(&out, 32);                      // default pan, not used
        // Length in samples, not bytes.
        PutU32(&out, static_cast<uint32_t>(in.sound.size()));
        PutU32(&out, static_cast<uint32_t>(loop ? in.loopStart : 0));
        PutU32(&out, static_cast<uint32_t>(loop ? in.loopEnd : 0));
        PutU32(&out, static_cast<uint32_t>(in.c5Speed));
        PutU32(&out, 0);                      // sustain loop
        PutU32(&out, 0);
        // Records where this data offset lives, because sample data is written only after every
        // pattern.
        samplePointerFields.push_back(out.size());
        PutU32(&out, 0);                      // sample data, patched below
        PutU32(&out, 0);                      // no vibrato
        // Pads the header to 0x50 bytes whatever fields came before.
        out.resize(start + SAMPLE_HEADER_SIZE, '\0');
    }
    for (size_t i = 0; i < patternCount; ++i)
    {
        PatchU32(&out, patternOffsets + 4 * i, static_cast<uint32_t>(out.size()));
        out += EncodePattern(m_patterns[i]);
    }
    for (size_t i = 0; i < instrumentCount; ++i)
    {
        // Sample data is written last, as clamped 16-bit little-endian values.
        PatchU32(&out, samplePointerFields[i], static_cast<uint32_t>(out.size()));
        for (float s : m_instruments[i].sound)
        {
            PutU16(&out, static_cast<uint16_t>(ToPcm16(s)));
        }
    }
    return out;
}

} // namespace Trevalder
