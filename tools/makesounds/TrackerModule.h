// Builds tracker songs in the Impulse Tracker module layout ("IMPM"), in
// sample mode: up to 64 channels, patterns of rows of cells (note, sample,
// volume, effect), an order list that plays the patterns in turn, and 16-bit
// signed samples stored uncompressed.  The mixer's module decoder loads it
// from its bytes, whatever the file is called.
#ifndef TREVALDER_TOOLS_TRACKER_MODULE_H
#define TREVALDER_TOOLS_TRACKER_MODULE_H

#include "Synth.h"

#include <string>
#include <vector>

namespace Trevalder
{

class TrackerModule
{
public:
    static constexpr int NOTE_CUT = 254;
    static constexpr int MIDDLE_C = 60; // "C-5" in tracker terms

    struct Instrument
    {
        Instrument() : c5Speed(Synth::SAMPLE_RATE), volume(64), loopStart(0), loopEnd(0) {}
        std::string name;
        Samples sound;
        int c5Speed;    // playback rate of the sound at MIDDLE_C
        int volume;     // 0..64
        size_t loopStart;
        size_t loopEnd; // no loop when not past loopStart
    };

    struct Cell
    {
        Cell() : note(-1), instrument(0), volume(-1), command(0), parameter(0) {}
        int note;       // 0..119, NOTE_CUT, or -1 for none
        int instrument; // 1-based, 0 for none
        int volume;     // 0..64, -1 for none
        int command;    // effect letter 'A'..'Z', 0 for none
        int parameter;
    };

    TrackerModule(const std::string& title, int channels, int speed, int tempo);

    // The 1-based number that cells use.
    int AddInstrument(const Instrument& instrument);
    // The 0-based number that the order list uses.
    int AddPattern(int rows);
    void SetCell(int pattern, int row, int channel, const Cell& cell);
    void SetOrder(const std::vector<int>& order) { m_order = order; }

    std::string Encode() const;

private:
    typedef std::vector<std::vector<Cell> > Pattern; // [row][channel]

    std::string EncodePattern(const Pattern& pattern) const;

    std::string m_title;
    int m_channels;
    int m_speed;
    int m_tempo;
    std::vector<Instrument> m_instruments;
    std::vector<Pattern> m_patterns;
    std::vector<int> m_order;
};

} // namespace Trevalder

#endif
