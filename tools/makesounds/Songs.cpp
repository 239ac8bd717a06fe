/*
 * Builds the game's four songs as encoded tracker modules. Each song renders its instruments with
 * a Synth and registers them with AddInstrument. It then fills 64-row patterns channel by channel
 * from text lines that WriteTrack parses with ParseNote, and finally sets the pattern order and
 * encodes. A line holds whitespace-separated tokens, one per row: a note such as C#5, "." for an
 * empty row, "^" for a note cut, or "x" for the channel's own pitch. Three songs share
 * MakeBandSong's band layout, while the game-over song arranges its own bell, pad and bass.
 */
#include "Songs.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace Trevalder
{

namespace
{

const int ROWS = 64; // four bars of sixteen rows

// An instrument whose sound was rendered at the pitch of baseNote.
TrackerModule::Instrument Tuned(const std::string& name, const Samples& sound, int baseNote, int volume)
{
    TrackerModule::Instrument in;
    in.name = name;
    in.sound = sound;
    in.volume = volume;
    // This sets the speed at MIDDLE_C so that a tracker note plays at the pitch it names. If
    // baseNote is twelve above MIDDLE_C, the exponent is -1 and c5Speed is half the sample rate.
    // The sample was rendered at baseNote, so at MIDDLE_C it sounds an octave lower, which is
    // MIDDLE_C itself.
    in.c5Speed = static_cast<int>(std::lround(Synth::SAMPLE_RATE * std::pow(2.0, (TrackerModule::MIDDLE_C - baseNote) / 12.0)));
    return in;
}

std::string Repeat(const std::string& bar, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
    {
        // Each copy gets a trailing space, so Repeat("x .", 2) gives "x . x . ". The extra spaces
        // are harmless because WriteTrack reads tokens with >>.
        out += bar + " ";
    }
    return out;
}

void Track(TrackerModule* pModule, int pattern, int channel, int instrument, int volume,
           int ownPitch, const std::string& line)
{
    // A malformed line ends the whole program with status 1 instead of writing a broken song, so
    // every line must have exactly ROWS valid tokens.
    if (!WriteTrack(pModule, pattern, ROWS, channel, instrument, volume, ownPitch, line))
    {
        std::fprintf(stderr, "Bad track in pattern %d, channel %d\n", pattern, channel);
        std::exit(1);
    }
}

Samples Voiced(Synth& synth, Synth::Wave wave, int note, double seconds, double decay, double lowPass)
{
    Samples s = synth.Render(Synth::Sweep(wave, Synth::NoteHz(note), Synth::NoteHz(note), seconds, decay));
    // A lowPass of 0 skips filtering, as the pluck voice uses.
    if (lowPass > 0)
    {
        Synth::LowPass(&s, lowPass);
    }
    Synth::Normalise(&s, 0.9);
    return s;
}

Samples Kick(Synth& synth)
{
    Samples s = synth.Render(Synth::Sweep(Synth::SINE, 150, 45, 0.3, 0.12));
    Synth::Normalise(&s, 0.9);
    return s;
}

Samples Snare(Synth& synth)
{
    Samples s = synth.Render(Synth::Sweep(Synth::NOISE, 1, 1, 0.25, 0.08));
    Synth::HighPass(&s, 800);
    Synth::MixAt(&s, synth.Render(Synth::Sweep(Synth::TRIANGLE, 190, 190, 0.25, 0.05)), 0.0, 0.8);
    Synth::Normalise(&s, 0.9);
    return s;
}

Samples HiHat(Synth& synth)
{
    Samples s = synth.Render(Synth::Sweep(Synth::NOISE, 1, 1, 0.08, 0.02));
    Synth::HighPass(&s, 6000);
    Synth::Normalise(&s, 0.9);
    return s;
}

Samples Bell(Synth& synth, int note, double seconds)
{
    double hz = Synth::NoteHz(note);
    Samples s = synth.Render(Synth::Sweep(Synth::SINE, hz, hz, seconds, seconds / 3));
    Synth::MixAt(&s, synth.Render(Synth::Sweep(Synth::SINE, hz * 3.0, hz * 3.0, seconds, seconds / 8)), 0.0, 0.25);
    Synth::Normalise(&s, 0.9);
    return s;
}

Samples Pad(Synth& synth, int note, double seconds)
{
    // Two slowly swelling voices, the second a little sharp.
    Samples s;
    for (double hz : {Synth::NoteHz(note), Synth::NoteHz(note) * 1.004})
    {
        Synth::Voice v = Synth::Sweep(Synth::TRIANGLE, hz, hz, seconds, seconds / 2);
        v.attack = 0.25;
        Synth::MixAt(&s, synth.Render(v), 0.0);
    }
    Synth::Normalise(&s, 0.9);
    return s;
}

// The bass line of one bar: the root in eighths with octave leaps.
std::string BassBar(const std::string& root, const std::string& high, const std::string& fifth)
{
    // This gives eight notes, each followed by a rest, which is 16 tokens or one bar. Four bars
    // fill the 64 rows.
    return root + " . " + root + " . " + high + " . " + root + " . " + root + " . " + high + " . " +
           root + " . " + fifth + " . ";
}

// The instruments of a small band: a lead of the given wave, bass, kick,
// snare, hi-hat and a plucked voice for arpeggios.
struct Band
{
    // Each field is the index AddInstrument returned, used as the instrument of a Track.
    int lead;
    int bass;
    int kick;
    int snare;
    int hat;
    int pluck;
};

Band AddBand(TrackerModule* pSong, Synth& synth, Synth::Wave leadWave)
{
    Band band;
    band.lead = pSong->AddInstrument(Tuned("lead", Voiced(synth, leadWave, 72, 0.8, 0.3, 5000), 72, 40));
    band.bass = pSong->AddInstrument(Tuned("bass", Voiced(synth, Synth::SAW, 45, 0.6, 0.22, 1200), 45, 52));
    // The drums are tuned at 60 and their tracks use ownPitch 60. The "x" tokens of the drum lines
    // therefore play each drum at the pitch it was rendered at.
    band.kick = pSong->AddInstrument(Tuned("kick", Kick(synth), 60, 64));
    band.snare = pSong->AddInstrument(Tuned("snare", Snare(synth), 60, 44));
    band.hat = pSong->AddInstrument(Tuned("hat", HiHat(synth), 60, 28));
    band.pluck = pSong->AddInstrument(Tuned("pluck", Voiced(synth, Synth::TRIANGLE, 72, 0.5, 0.18, 0), 72, 30));
    return band;
}

// One bar of a band song: its chord's bass notes (root, octave, fifth) and
// the four notes the plucked voice runs through four times.
struct Bar
{
    const char* root;
    const char* high;
    const char* fifth;
    // The arpeggio holds four tokens. MakeBandSong repeats it four times, giving 16 rows per bar.
    const char* arpeggio;
};

// A song for the band: three patterns, the band alone (its arpeggio louder),
// then under each of the two melodies, played intro, A, B, A, B.  The band
// plays four bars, and each drum's one-bar line four times over.
struct BandSong
{
    const char* title;
    uint32_t seed;
    int tempo;
    Synth::Wave lead;
    Bar bars[4];
    const char* kicks;
    const char* snares;
    const char* hats;
    const char* melodyA;
    const char* melodyB;
};

std::string MakeBandSong(const BandSong& tune)
{
    Synth synth(tune.seed);
    TrackerModule song(tune.title, 6, 6, tune.tempo);
    const Band band = AddBand(&song, synth, tune.lead);
    std::string bass, arpeggio;
    for (const Bar& bar : tune.bars)
    {
        bass += BassBar(bar.root, bar.high, bar.fifth);
        arpeggio += Repeat(bar.arpeggio, 4);
    }
    // Each drum line is one bar of 16 tokens, and four copies fill the 64 rows. The quiet line
    // likewise gives 64 rests.
    const std::string kicks = Repeat(tune.kicks, 4), snares = Repeat(tune.snares, 4), hats = Repeat(tune.hats, 4);
    const std::string quiet = Repeat(". . . . . . . . . . . . . . . .", 4);
    // Each melody must already hold exactly 64 tokens, or Track ends the program.
    const std::string melodyA = tune.melodyA, melodyB = tune.melodyB;
    const std::string* melodies[] = {&quiet, &melodyA, &melodyB};
    for (const std::string* pMelody : melodies)
    {
        int p = song.AddPattern(ROWS);
        Track(&song, p, 0, band.lead, 48, 72, *pMelody);
        Track(&song, p, 1, band.bass, 50, 45, bass);
        Track(&song, p, 2, band.kick, 64, 60, kicks);
        Track(&song, p, 3, band.snare, 48, 60, snares);
        Track(&song, p, 4, band.hat, 32, 60, hats);
        // The pluck plays at 40 in the quiet pattern, so it carries the intro, and drops to 24
        // under a melody.
        Track(&song, p, 5, band.pluck, pMelody == &quiet ? 40 : 24, 72, arpeggio);
    }
    // The order assumes the three patterns were given indices 0, 1 and 2 in the order of melodies.
    song.SetOrder({0, 1, 2, 1, 2});
    return song.Encode();
}

} // namespace

int ParseNote(const std::string& token, int ownPitch)
{
    if (token == ".")
    {
        // A rest leaves the row's cell unwritten. WriteTrack skips any negative result other than
        // -2.
        return -1;
    }
    if (token == "^")
    {
        return TrackerModule::NOTE_CUT;
    }
    if (token == "x")
    {
        return ownPitch;
    }
    static const char* const NAMES[] = {"C-", "C#", "D-", "D#", "E-", "F-", "F#", "G-", "G#", "A-", "A#", "B-"};
    if (token.size() != 3 || token[2] < '0' || token[2] > '9')
    {
        // A note token must be exactly a two-character name and a single octave digit. "C#10" or
        // "C5" is rejected with -2.
        return -2;
    }
    for (int semitone = 0; semitone < 12; ++semitone)
    {
        if (token.compare(0, 2, NAMES[semitone]) == 0)
        {
            // The octave times twelve plus the semitone gives the number. "A#2" is 2*12+10 = 34
            // and "C-5" is 60.
            return (token[2] - '0') * 12 + semitone;
        }
    }
    return -2;
}

bool WriteTrack(TrackerModule* pModule, int pattern, int rows, int channel, int instrument,
                int volume, int ownPitch, const std::string& line)
{
    std::istringstream in(line);
    std::string token;
    int row = 0;
    // Each token takes one row, whether or not it writes a cell.
    while (in >> token)
    {
        int note = ParseNote(token, ownPitch);
        // An unknown token, or a token beyond the last row, fails at once. With rows 64, the 65th
        // token fails.
        if (note == -2 || row >= rows)
        {
            return false;
        }
        if (note >= 0)
        {
            TrackerModule::Cell cell;
            cell.note = note;
            // A cut carries only its note, with no instrument or volume.
            if (note != TrackerModule::NOTE_CUT)
            {
                cell.instrument = instrument;
                cell.volume = volume;
            }
            pModule->SetCell(pattern, row, channel, cell);
        }
        ++row;
    }
    // Too few tokens also fail, so a line must cover every row exactly.
    return row == rows;
}

std::string MakeTitleSong()
{
    // Each drum line is 16 tokens, repeated to four bars. Each melody is four bars of 16 tokens,
    // 64 in all, and the "^" near the end of melody A cuts the lead's note.
    return MakeBandSong({"Chase", 2024, 140, Synth::SQUARE,
                         // Am | F | C | G
                         {{"A-3", "A-4", "E-4", "A-5 C-6 E-6 C-6"},
                          {"F-3", "F-4", "C-4", "F-5 A-5 C-6 A-5"},
                          {"C-3", "C-4", "G-3", "E-5 G-5 C-6 G-5"},
                          {"G-3", "G-4", "D-4", "D-5 G-5 B-5 G-5"}},
                         "x . . . . . . . x . x . . . . .",
                         ". . . . x . . . . . . . x . . .",
                         "x . x . x . x . x . x . x . x .",
                         "E-6 . . . C-6 . A-5 . B-5 . C-6 . B-5 . A-5 . "
                         "A-5 . . . F-5 . A-5 . C-6 . . . A-5 . . . "
                         "G-5 . . . E-5 . G-5 . C-6 . . . E-6 . D-6 . "
                         "D-6 . . . B-5 . G-5 . D-5 . . . ^ . . . ",
                         "A-5 . C-6 . E-6 . A-6 . G-6 . E-6 . C-6 . E-6 . "
                         "F-6 . . . E-6 . . . C-6 . . . A-5 . . . "
                         "E-6 . G-6 . E-6 . C-6 . G-5 . C-6 . E-6 . G-6 . "
                         "G-6 . . . F-6 . . . D-6 . . . B-5 . . . "});
}

std::string MakeStrollSong()
{
    // The chord list must give each bar a root, its octave, its fifth and four arpeggio notes.
    // Here the D bar uses F#, so the arpeggio token is "F#5".
    return MakeBandSong({"Stroll", 7, 125, Synth::TRIANGLE,
                         // G | Em | C | D
                         {{"G-3", "G-4", "D-4", "G-5 B-5 D-6 B-5"},
                          {"E-3", "E-4", "B-3", "E-5 G-5 B-5 G-5"},
                          {"C-3", "C-4", "G-3", "E-5 G-5 C-6 G-5"},
                          {"D-3", "D-4", "A-3", "F#5 A-5 D-6 A-5"}},
                         "x . . . x . . . x . . . x . . .",
                         ". . . . x . . . . . . . x . . x",
                         ". . x . . . x . . . x . . . x .",
                         "D-6 . B-5 . G-5 . B-5 . D-6 . . . B-5 . . . "
                         "E-6 . D-6 . B-5 . G-5 . E-5 . . . G-5 . . . "
                         "C-6 . E-6 . G-6 . E-6 . C-6 . . . E-6 . D-6 . "
                         "D-6 . . . A-5 . F#5 . A-5 . . . ^ . . . ",
                         "G-6 . . . F#6 . E-6 . D-6 . . . B-5 . D-6 . "
                         "E-6 . . . D-6 . B-5 . G-5 . . . B-5 . . . "
                         "C-6 . . . E-6 . G-6 . A-6 . G-6 . E-6 . C-6 . "
                         "D-6 . E-6 . F#6 . . . G-6 . . . ^ . . . "});
}

std::string MakeScurrySong()
{
    // The last bar is B with its fifth F#3. Its bass root, "B-2", is the only one in the three
    // band songs below octave 3.
    return MakeBandSong({"Scurry", 11, 150, Synth::SQUARE,
                         // Em | C | G | B
                         {{"E-3", "E-4", "B-3", "E-5 G-5 B-5 G-5"},
                          {"C-3", "C-4", "G-3", "C-5 E-5 G-5 E-5"},
                          {"G-3", "G-4", "D-4", "D-5 G-5 B-5 G-5"},
                          {"B-2", "B-3", "F#3", "D#5 F#5 B-5 F#5"}},
                         "x . . x . . x . x . . x . . x .",
                         ". . . . x . . . . . . . x . x .",
                         "x x x . x x x . x x x . x x x .",
                         "B-5 . . . E-6 . . . G-6 . F#6 . E-6 . . . "
                         "C-6 . . . E-6 . G-6 . E-6 . . . C-6 . . . "
                         "D-6 . . . G-6 . . . B-6 . A-6 . G-6 . . . "
                         "F#6 . . . D#6 . . . B-5 . . . ^ . . . ",
                         "E-6 . G-6 . B-6 . G-6 . E-6 . G-6 . B-6 . . . "
                         "A-6 . G-6 . E-6 . C-6 . E-6 . . . . . . . "
                         "B-6 . A-6 . G-6 . D-6 . G-6 . A-6 . B-6 . . . "
                         "A-6 . F#6 . D#6 . . . B-5 . . . ^ . . . "});
}

std::string MakeGameOverSong()
{
    Synth synth(1999);
    // The three instruments are added below in the order bell, pad, bass, and their indices are
    // kept for the tracks.
    TrackerModule song("Game over", 6, 6, 100);
    const int bell = song.AddInstrument(Tuned("bell", Bell(synth, 72, 2.0), 72, 44));
    const int pad = song.AddInstrument(Tuned("pad", Pad(synth, 60, 2.6), 60, 26));
    const int bass = song.AddInstrument(Tuned("bass", Voiced(synth, Synth::TRIANGLE, 38, 1.2, 0.5, 900), 38, 50));

    // Dm | Bb | Gm | A
    const std::string bassLine =
        "D-3 . . . . . . . D-3 . . . . . . . "
        "A#2 . . . . . . . A#2 . . . . . . . "
        "G-2 . . . . . . . G-2 . . . . . . . "
        "A-2 . . . . . . . A-2 . . . . . . . ";
    // The three pad lines together sound one three-note chord per bar. For example, A#3, D-4 and
    // F-4 form the Bb bar, and A-3, C#4 and E-4 form the A bar.
    const std::string padLow =
        "D-4 . . . . . . . . . . . . . . . "
        "A#3 . . . . . . . . . . . . . . . "
        "G-3 . . . . . . . . . . . . . . . "
        "A-3 . . . . . . . . . . . . . . . ";
    const std::string padMid =
        "F-4 . . . . . . . . . . . . . . . "
        "D-4 . . . . . . . . . . . . . . . "
        "A#3 . . . . . . . . . . . . . . . "
        "C#4 . . . . . . . . . . . . . . . ";
    const std::string padHigh =
        "A-4 . . . . . . . . . . . . . . . "
        "F-4 . . . . . . . . . . . . . . . "
        "D-4 . . . . . . . . . . . . . . . "
        "E-4 . . . . . . . . . . . . . . . ";
    // Each melody is four bars of 16 tokens. The first gives the slow opening pattern and the
    // second the moving one that follows.
    const std::string melodies[] = {
        "A-5 . . . . . . . F-5 . . . . . . . "
        "F-5 . . . . . . . D-5 . . . . . . . "
        "D-5 . . . . . . . A#4 . . . . . . . "
        "C#5 . . . . . . . A-4 . . . . . . . ",
        "D-5 . . . F-5 . . . A-5 . . . D-6 . . . "
        "C-6 . . . A#5 . . . . . . . . . . . "
        "A#5 . . . A-5 . . . G-5 . . . . . . . "
        "E-5 . . . C#5 . . . A-4 . . . . . . . "};
    for (const std::string& melody : melodies)
    {
        int p = song.AddPattern(ROWS);
        Track(&song, p, 0, bell, 48, 72, melody);
        Track(&song, p, 1, bass, 48, 38, bassLine);
        // One pad instrument plays all three chord channels, at volumes stepping down from 40 to
        // 32 as the voices rise.
        Track(&song, p, 2, pad, 40, 60, padLow);
        Track(&song, p, 3, pad, 36, 60, padMid);
        Track(&song, p, 4, pad, 32, 60, padHigh);
    }
    // Two patterns are played once each: the first melody, then the second.
    song.SetOrder({0, 1});
    return song.Encode();
}

} // namespace Trevalder
