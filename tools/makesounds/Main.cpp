// makesounds: writes the game's sound effects (WAV) and songs (tracker
// modules) into the folder given as its one argument.
#include "Effects.h"
#include "Songs.h"
#include "WavWriter.h"
#include "common/WriteBytes.h"

#include <cstdio>
#include <string>

using namespace Trevalder;

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "Usage: makesounds <output folder>\n");
        return 2;
    }
    // The trailing slash lets each file name be appended directly.
    const std::string folder = std::string(argv[1]) + "/";
    bool ok = true;
    for (const NamedSound& effect : MakeEffects())
    {
        // The write sits left of && so it runs even after an earlier failure. Every file is still
        // attempted, and a single failure makes the exit status 1.
        ok = WavWriter::Write(folder + effect.fileName, effect.sound, Synth::SAMPLE_RATE) && ok;
    }
    ok = WriteBytes(folder + "chase2.it", MakeTitleSong()) && ok;
    ok = WriteBytes(folder + "gameover.it", MakeGameOverSong()) && ok;
    ok = WriteBytes(folder + "level1.it", MakeStrollSong()) && ok;
    ok = WriteBytes(folder + "level2.it", MakeScurrySong()) && ok;
    if (!ok)
    {
        std::fprintf(stderr, "makesounds: could not write every file into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
