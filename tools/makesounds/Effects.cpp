/*
 * Builds the game's sound effects from Synth voices. Each effect function renders one or more
 * sweeps, lays them together with MixAt at an offset and sometimes a gain, may filter them with
 * LowPass or HighPass, and returns through Finish. MakeEffects creates one Synth, passes it by
 * reference to every effect in turn, and pairs each result with the file name it is written under.
 * Bell is shared by ExtraTime, StartJingle and CashRegister.
 */
#include "Effects.h"

namespace Trevalder
{

namespace
{

Samples Finish(Samples sound)
{
    // Every effect returns through here, so each file ends at the same Normalise level of 0.8
    // however many voices were mixed into it.
    Synth::Normalise(&sound, 0.8);
    return sound;
}

// A short bell: a sine with two inharmonic partials that die away faster.
Samples Bell(Synth& synth, double hz, double seconds, double decay)
{
    Samples out = synth.Render(Synth::Sweep(Synth::SINE, hz, hz, seconds, decay));
    // The partials sit at 2.76 and 5.40 times hz, with half and a quarter of the base decay and
    // gains 0.35 and 0.15. For hz 440 they fall near 1214 and 2376.
    Synth::MixAt(&out, synth.Render(Synth::Sweep(Synth::SINE, hz * 2.76, hz * 2.76, seconds, decay * 0.5)), 0.0, 0.35);
    Synth::MixAt(&out, synth.Render(Synth::Sweep(Synth::SINE, hz * 5.40, hz * 5.40, seconds, decay * 0.25)), 0.0, 0.15);
    return out;
}

Samples RotatePiece(Synth& synth)
{
    Samples out = synth.Render(Synth::Sweep(Synth::SQUARE, 300, 620, 0.14, 0.08, 0.6));
    // A high-passed noise tick laid on from offset 0 marks the start of the rising square sweep.
    // The LowPass that follows filters the mix of both.
    Samples tick = synth.Render(Synth::Sweep(Synth::NOISE, 1, 1, 0.03, 0.008, 0.5));
    Synth::HighPass(&tick, 3000);
    Synth::MixAt(&out, tick, 0.0);
    Synth::LowPass(&out, 5000);
    return Finish(out);
}

Samples HitsGround(Synth& synth)
{
    Samples out = synth.Render(Synth::Sweep(Synth::SINE, 130, 40, 0.28, 0.09));
    Samples dust = synth.Render(Synth::Sweep(Synth::NOISE, 1, 1, 0.12, 0.03, 0.6));
    Synth::LowPass(&dust, 900);
    Synth::MixAt(&out, dust, 0.0);
    return Finish(out);
}

Samples WoodKnock(Synth& synth)
{
    Samples out = synth.Render(Synth::Sweep(Synth::TRIANGLE, 230, 210, 0.2, 0.045));
    Synth::MixAt(&out, synth.Render(Synth::Sweep(Synth::SINE, 560, 540, 0.2, 0.03)), 0.0, 0.6);
    Samples click = synth.Render(Synth::Sweep(Synth::NOISE, 1, 1, 0.05, 0.012, 0.8));
    Synth::LowPass(&click, 2500);
    Synth::MixAt(&out, click, 0.0);
    return Finish(out);
}

Samples TakePiece(Synth& synth)
{
    Samples out = synth.Render(Synth::Sweep(Synth::SQUARE, 400, 900, 0.12, 0.1, 0.7));
    Synth::LowPass(&out, 4000);
    return Finish(out);
}

Samples TurnDirection(Synth& synth)
{
    // Two triangle sweeps mirror each other: 720 down to 340, then from offset 0.15 back up from
    // 340 to 720, so the pitch turns around.
    Samples out = synth.Render(Synth::Sweep(Synth::TRIANGLE, 720, 340, 0.16, 0.0));
    Synth::MixAt(&out, synth.Render(Synth::Sweep(Synth::TRIANGLE, 340, 720, 0.16, 0.12)), 0.15);
    return Finish(out);
}

Samples ExtraTime(Synth& synth)
{
    Samples out = Bell(synth, Synth::NoteHz(88), 0.35, 0.12);
    Synth::MixAt(&out, Bell(synth, Synth::NoteHz(95), 0.5, 0.2), 0.08);
    return Finish(out);
}

Samples MenuTick(Synth& synth)
{
    Samples out = synth.Render(Synth::Sweep(Synth::SQUARE, 1200, 1200, 0.045, 0.012, 0.6));
    Synth::LowPass(&out, 6000);
    return Finish(out);
}

Samples Fanfare(Synth& synth)
{
    const int notes[] = {72, 76, 79, 84};
    Samples out;
    // The note offsets step by 0.1 per note (0, 0.1, 0.2, 0.3). Only the fourth note is held
    // longer, 0.7 instead of 0.12.
    for (int i = 0; i < 4; ++i)
    {
        bool last = i == 3;
        double hz = Synth::NoteHz(notes[i]);
        Samples note = synth.Render(Synth::Sweep(Synth::SQUARE, hz, hz, last ? 0.7 : 0.12, last ? 0.3 : 0.1, 0.5));
        Synth::MixAt(&out, note, 0.1 * i);
    }
    Synth::LowPass(&out, 3500);
    return Finish(out);
}

Samples Jump(Synth& synth)
{
    Samples out = synth.Render(Synth::Sweep(Synth::SINE, 190, 520, 0.22, 0.15));
    Synth::MixAt(&out, synth.Render(Synth::Sweep(Synth::TRIANGLE, 380, 1040, 0.22, 0.08)), 0.0, 0.3);
    return Finish(out);
}

Samples StartJingle(Synth& synth)
{
    const int notes[] = {67, 72, 76, 79};
    Samples out;
    for (int i = 0; i < 4; ++i)
    {
        // The same staggered scheme as Fanfare, with bells 0.07 apart. The fourth rings 0.8 with a
        // slower decay.
        Synth::MixAt(&out, Bell(synth, Synth::NoteHz(notes[i]), i == 3 ? 0.8 : 0.3, i == 3 ? 0.3 : 0.12), 0.07 * i);
    }
    return Finish(out);
}

Samples CashRegister(Synth& synth)
{
    // A short high-passed noise click comes first, then a low-passed drawer rattle from 0.03, then
    // from 0.08 two bells four note numbers apart at gains 0.9 and 0.7.
    Samples out = synth.Render(Synth::Sweep(Synth::NOISE, 1, 1, 0.03, 0.006));
    Synth::HighPass(&out, 2000);
    Samples drawer = synth.Render(Synth::Sweep(Synth::NOISE, 1, 1, 0.12, 0.04, 0.5));
    Synth::LowPass(&drawer, 1500);
    Synth::MixAt(&out, drawer, 0.03);
    Synth::MixAt(&out, Bell(synth, Synth::NoteHz(96), 0.6, 0.2), 0.08, 0.9);
    Synth::MixAt(&out, Bell(synth, Synth::NoteHz(100), 0.6, 0.2), 0.08, 0.7);
    return Finish(out);
}

Samples SoftPop(Synth& synth)
{
    return Finish(synth.Render(Synth::Sweep(Synth::SINE, 660, 500, 0.1, 0.04)));
}

} // namespace

std::vector<NamedSound> MakeEffects()
{
    Synth synth;
    std::vector<NamedSound> all;
    all.push_back({"button100.wav", RotatePiece(synth)});   // rotating a crate
    all.push_back({"button105.wav", HitsGround(synth)});    // landing
    all.push_back({"button106.wav", WoodKnock(synth)});     // dropping a crate, hitting a wall
    all.push_back({"button110.wav", TakePiece(synth)});     // taking a crate
    all.push_back({"button112.wav", TurnDirection(synth)}); // beans: every stupid turns the other way
    all.push_back({"button113.wav", ExtraTime(synth)});     // bonus time
    all.push_back({"button116.wav", MenuTick(synth)});      // menu choice, camera change
    all.push_back({"button117.wav", Fanfare(synth)});       // level completed
    all.push_back({"button118.wav", Jump(synth)});          // jump
    all.push_back({"button120.wav", StartJingle(synth)});   // start
    all.push_back({"cashreg.wav", CashRegister(synth)});    // a stupid reaches home
    all.push_back({"UNUSED.wav", SoftPop(synth)});          // named by a setting nothing plays
    return all;
}

} // namespace Trevalder
