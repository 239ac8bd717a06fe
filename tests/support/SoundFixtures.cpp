/*
 * Builds test sound files in memory from a sine tone at half of full scale. MakeWavBytes writes a
 * 44-byte PCM WAV header by hand through Put, and MakeOggBytes drives libvorbis and libogg,
 * appending each finished page with AppendPage. NoAudioDevice replaces SDL_AUDIODRIVER while it
 * lives and restores the earlier value in its destructor.
 */
#include "support/SoundFixtures.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace Trevalder
{

namespace
{

// Writes the low bytes of value, least significant first, as RIFF wants: Put(&s, 0x12345678, 4)
// appends 78 56 34 12.
void Put(std::string* pOut, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
    {
        pOut->push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

std::vector<float> Tone(double hz, double seconds, int sampleRate)
{
    std::vector<float> out(static_cast<size_t>(seconds * sampleRate));
    for (size_t i = 0; i < out.size(); ++i)
    {
        out[i] = static_cast<float>(0.5 * std::sin(2.0 * 3.14159265359 * hz * static_cast<double>(i) / sampleRate));
    }
    return out;
}

void AppendPage(std::string* pOut, const ogg_page& page)
{
    pOut->append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
    pOut->append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
}

} // namespace

std::string MakeWavBytes(double hz, double seconds, int sampleRate)
{
    std::vector<float> tone = Tone(hz, seconds, sampleRate);
    // Each mono 16-bit sample takes two bytes, so 120 s at 8000 Hz gives 960000 samples and
    // 1920000 data bytes.
    uint32_t dataBytes = static_cast<uint32_t>(tone.size() * 2);
    std::string out("RIFF");
    // The RIFF size counts everything after these 8 bytes: 36 more header bytes plus the data.
    Put(&out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    Put(&out, 16, 4);
    Put(&out, 1, 2);
    Put(&out, 1, 2);
    Put(&out, static_cast<uint32_t>(sampleRate), 4);
    // The byte rate and block align both follow from one channel of 2-byte samples.
    Put(&out, static_cast<uint32_t>(sampleRate * 2), 4);
    Put(&out, 2, 2);
    Put(&out, 16, 2);
    out += "data";
    Put(&out, dataBytes, 4);
    for (float s : tone)
    {
        // Samples lie within ±0.5, so scaling gives at most ±16383. The int16_t to uint16_t casts
        // keep the two's complement bits for Put.
        Put(&out, static_cast<uint16_t>(static_cast<int16_t>(s * 32767.0f)), 2);
    }
    return out;
}

std::string MakeOggBytes(double hz, double seconds, int sampleRate)
{
    vorbis_info info;
    vorbis_info_init(&info);
    // This asks for one channel at VBR quality 0.3. On failure only info has been set up, so only
    // info is cleared before the empty return.
    if (vorbis_encode_init_vbr(&info, 1, sampleRate, 0.3f) != 0)
    {
        vorbis_info_clear(&info);
        return std::string();
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::string out;
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    // Flushing forces the three header packets onto their own pages, ahead of any audio page.
    while (ogg_stream_flush(&stream, &page) != 0)
    {
        AppendPage(&out, page);
    }

    std::vector<float> tone = Tone(hz, seconds, sampleRate);
    float** ppBuffer = vorbis_analysis_buffer(&dsp, static_cast<int>(tone.size()));
    for (size_t i = 0; i < tone.size(); ++i)
    {
        ppBuffer[0][i] = tone[i];
    }
    vorbis_analysis_wrote(&dsp, static_cast<int>(tone.size()));
    // Without this marker, blockout would keep holding back the final samples.
    vorbis_analysis_wrote(&dsp, 0); // end of stream

    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1)
    {
        vorbis_analysis(&block, 0);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet))
        {
            ogg_stream_packetin(&stream, &packet);
            while (ogg_stream_pageout(&stream, &page) != 0)
            {
                AppendPage(&out, page);
            }
        }
    }
    // This forces out the last partial page, which pageout leaves pending.
    while (ogg_stream_flush(&stream, &page) != 0)
    {
        AppendPage(&out, page);
    }

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

NoAudioDevice::NoAudioDevice()
{
    const char* pDriver = std::getenv("SDL_AUDIODRIVER");
    m_driver = pDriver ? pDriver : "";
    // The name matches no SDL audio driver, so opening audio fails while the object lives.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
}

NoAudioDevice::~NoAudioDevice()
{
    // An empty saved value, whether the variable was unset or set to empty, leaves the variable
    // unset.
    if (m_driver.empty())
    {
        unsetenv("SDL_AUDIODRIVER");
    }
    else
    {
        setenv("SDL_AUDIODRIVER", m_driver.c_str(), 1);
    }
}

} // namespace Trevalder
