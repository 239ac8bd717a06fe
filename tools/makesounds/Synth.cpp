/*
 * Renders single-oscillator voices into float sample buffers and offers static helpers to mix,
 * filter and normalise those buffers. Render steps through each sample, taking the pitch from an
 * exponential glide, the level from a linear attack, an exponential decay and a closing fade, and
 * the value from the wave at an accumulated phase. Noise voices draw from the member xorshift
 * state, so the noise a Synth renders depends on how much noise it has rendered before. Every
 * other wave is computed without state. HighPass is built on LowPass by subtraction.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace Trevalder
{

namespace
{
const double PI = 3.14159265359;
// Harmonics above this are left out, so square and saw waves do not alias.
const double TOP_HZ = 16000.0;
} // namespace

// Only the fields the constructor leaves at defaults are set, so attack keeps its 0.002 s.
Synth::Voice Synth::Sweep(Wave wave, double startHz, double endHz, double seconds, double decay, double volume)
{
    Voice v(wave, startHz, seconds);
    v.endHz = endHz;
    v.decay = decay;
    v.volume = volume;
    return v;
}

// Note 69 is 440 Hz, and each step is a twelfth of an octave: note 60 gives 440 * 2^(-9/12), about
// 261.6 Hz.
double Synth::NoteHz(int midiNote)
{
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

float Synth::NextNoise()
{
    // xorshift32: cheap, and the same sequence on every machine.
    m_noise ^= m_noise << 13;
    m_noise ^= m_noise >> 17;
    m_noise ^= m_noise << 5;
    // Divides by 2^31 and subtracts 1, mapping the state onto -1 up to just under 1: a state of
    // 2^31 gives 0.
    return static_cast<float>(m_noise) / 2147483648.0f - 1.0f;
}

// Phase is in cycles, 0..1. At 440 Hz, 16000 / 440 gives 36 harmonics, so the square uses the odd
// ones 1..35. The scale factors are those of each wave's sine series. Above TOP_HZ only the
// fundamental is kept. NOISE gives 0 here because Render draws noise itself.
double Synth::WaveValue(Wave wave, double phase, double hz)
{
    // Band-limited by summing the harmonics below TOP_HZ.
    int harmonics = std::max(1, static_cast<int>(TOP_HZ / std::max(hz, 1.0)));
    double value = 0.0;
    switch (wave)
    {
    case SINE:
        return std::sin(2.0 * PI * phase);
    case SQUARE:
        for (int k = 1; k <= harmonics; k += 2)
        {
            value += std::sin(2.0 * PI * k * phase) / k;
        }
        return value * 4.0 / PI;
    case SAW:
        for (int k = 1; k <= harmonics; ++k)
        {
            value += std::sin(2.0 * PI * k * phase) / k;
        }
        return value * 2.0 / PI;
    case TRIANGLE:
        for (int k = 1; k <= harmonics; k += 2)
        {
            // Alternates over the odd harmonics: k = 1 adds, 3 subtracts, 5 adds.
            double sign = ((k - 1) / 2) % 2 == 0 ? 1.0 : -1.0;
            value += sign * std::sin(2.0 * PI * k * phase) / (k * k);
        }
        return value * 8.0 / (PI * PI);
    case NOISE:
        break;
    }
    return 0.0;
}

Samples Synth::Render(const Voice& voice)
{
    // Truncates: 0.25 s gives 11025 samples.
    size_t count = static_cast<size_t>(voice.seconds * SAMPLE_RATE);
    Samples out(count, 0.0f);
    double phase = 0.0;
    double ratio = voice.endHz / voice.startHz;
    const double fadeSeconds = 0.004;
    for (size_t i = 0; i < count; ++i)
    {
        double t = static_cast<double>(i) / SAMPLE_RATE;
        // ratio^(t/seconds) runs from 1 at the start to ratio at the end. Equal start and end
        // pitches give a ratio of 1 and a steady tone.
        double hz = voice.startHz * std::pow(ratio, t / voice.seconds);
        // An attack of 0 skips the ramp rather than dividing by zero.
        double level = voice.attack > 0.0 ? std::min(1.0, t / voice.attack) : 1.0;
        if (voice.decay > 0.0)
        {
            // The decay clock starts only once the attack is over.
            level *= std::exp(-std::max(0.0, t - voice.attack) / voice.decay);
        }
        double left = voice.seconds - t;
        if (left < fadeSeconds)
        {
            // Over the last 4 ms the level falls linearly to zero: with 2 ms left it is halved.
            level *= left / fadeSeconds;
        }
        double value = voice.wave == NOISE ? NextNoise() : WaveValue(voice.wave, phase, hz);
        out[i] = static_cast<float>(value * level * voice.volume);
        // Phase advances by the current pitch and wraps to 0..1. Because hz changes sample by
        // sample, a glide stays continuous.
        phase += hz / SAMPLE_RATE;
        phase -= std::floor(phase);
    }
    return out;
}

void Synth::MixAt(Samples* pTarget, const Samples& source, double atSeconds, double gain)
{
    // The start is truncated to a sample. The target grows with zeros so the source fits, and
    // samples past the source are left as they were.
    size_t start = static_cast<size_t>(atSeconds * SAMPLE_RATE);
    if (pTarget->size() < start + source.size())
    {
        pTarget->resize(start + source.size(), 0.0f);
    }
    for (size_t i = 0; i < source.size(); ++i)
    {
        (*pTarget)[start + i] += static_cast<float>(source[i] * gain);
    }
}

void Synth::LowPass(Samples* pSound, double cutoffHz)
{
    // One-pole smoothing coefficient: a 1000 Hz cutoff gives a of about 0.133. The state starts at
    // 0, so the output rises from silence.
    double a = 1.0 - std::exp(-2.0 * PI * cutoffHz / SAMPLE_RATE);
    double y = 0.0;
    for (float& s : *pSound)
    {
        y += a * (s - y);
        s = static_cast<float>(y);
    }
}

void Synth::HighPass(Samples* pSound, double cutoffHz)
{
    // Works on a copy so the original survives, then subtracts the low part, leaving the high
    // part.
    Samples low = *pSound;
    LowPass(&low, cutoffHz);
    for (size_t i = 0; i < pSound->size(); ++i)
    {
        (*pSound)[i] -= low[i];
    }
}

void Synth::Normalise(Samples* pSound, double peak)
{
    float loudest = 0.0f;
    for (float s : *pSound)
    {
        loudest = std::max(loudest, std::fabs(s));
    }
    // A silent sound is left unchanged, since no scale could lift it.
    if (loudest > 0.0f)
    {
        float scale = static_cast<float>(peak / loudest);
        for (float& s : *pSound)
        {
            s *= scale;
        }
    }
}

} // namespace Trevalder
