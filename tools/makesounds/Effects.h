// The game's sound effects, each made from synthesiser voices.  The names
// are the files the configuration's defaults refer to.
#ifndef TREVALDER_TOOLS_EFFECTS_H
#define TREVALDER_TOOLS_EFFECTS_H

#include "Synth.h"

#include <string>
#include <vector>

namespace Trevalder
{

struct NamedSound
{
    std::string fileName;
    Samples sound;
};

// Every effect, ready to write as WAV at Synth::SAMPLE_RATE.
std::vector<NamedSound> MakeEffects();

} // namespace Trevalder

#endif
