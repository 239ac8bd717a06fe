// The game's songs, "chase2.it" (title), "gameover.it" and the two songs
// that generated levels play in turn, "level1.it" and "level2.it", composed
// in a small text notation and written as tracker modules.
//
// Notation, one token per row, separated by spaces: "." nothing, "^" cut the
// note, "x" the instrument's own pitch (drums), or a note such as "C-5" or
// "F#4" (tracker octaves: "C-5" is middle C).
#ifndef TREVALDER_TOOLS_SONGS_H
#define TREVALDER_TOOLS_SONGS_H

#include "TrackerModule.h"

#include <string>

namespace Trevalder
{

// The tracker note of a token, -1 for ".", NOTE_CUT for "^"; -2 when the
// token is not one of the notation's.
int ParseNote(const std::string& token, int ownPitch);

// Writes one channel of a pattern from a line of notation; false when the
// line has a bad token or does not fill the pattern's rows exactly.
bool WriteTrack(TrackerModule* pModule, int pattern, int rows, int channel, int instrument,
                int volume, int ownPitch, const std::string& line);

std::string MakeTitleSong();
std::string MakeGameOverSong();
// A bouncy stroll in G major and a quicker chase in E minor, for levels.
std::string MakeStrollSong();
std::string MakeScurrySong();

} // namespace Trevalder

#endif
