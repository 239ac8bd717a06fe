// Small sound synthesiser for the game's effects and song instruments.
//
// Sounds are mono float samples in -1..1 at SAMPLE_RATE.  A Voice is one
// oscillator with an exponential pitch sweep and an attack / exponential
// decay envelope; sounds are built by mixing voices at offsets, filtering
// and normalising.  Noise comes from a fixed-seed generator, so every run
// writes the same bytes.
#ifndef TREVALDER_TOOLS_SYNTH_H
#define TREVALDER_TOOLS_SYNTH_H

#include <cstdint>
#include <vector>

namespace Trevalder
{

typedef std::vector<float> Samples;

class Synth
{
public:
    static constexpr int SAMPLE_RATE = 44100;

    enum Wave
    {
        SINE,
        SQUARE,
        TRIANGLE,
        SAW,
        NOISE
    };

    struct Voice
    {
        Voice(Wave w, double f, double secs)
            : wave(w), startHz(f), endHz(f), seconds(secs), attack(0.002), decay(0.0), volume(1.0)
        {
        }
        Wave wave;
        double startHz;
        double endHz;    // pitch glides exponentially from startHz to endHz
        double seconds;
        double attack;   // seconds of linear rise
        double decay;    // time constant of the fall in seconds; 0 holds the level
        double volume;
    };

    // A voice gliding from startHz to endHz, falling away with the decay.
    static Voice Sweep(Wave wave, double startHz, double endHz, double seconds, double decay,
                       double volume = 1.0);

    explicit Synth(uint32_t seed = 12345) : m_noise(seed) {}

    // One voice, with a short fade at its end so it never clicks.
    Samples Render(const Voice& voice);

    // Adds source into *pTarget starting at the given time, growing it as needed.
    static void MixAt(Samples* pTarget, const Samples& source, double atSeconds, double gain = 1.0);
    // One-pole filters; cutoff in Hz.
    static void LowPass(Samples* pSound, double cutoffHz);
    static void HighPass(Samples* pSound, double cutoffHz);
    // Scales the sound so its loudest sample is at peak.
    static void Normalise(Samples* pSound, double peak);

    static double NoteHz(int midiNote);

private:
    float NextNoise();
    static double WaveValue(Wave wave, double phase, double hz);
    uint32_t m_noise;
};

} // namespace Trevalder

#endif
