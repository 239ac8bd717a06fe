// The game-over solid "gameover.comp": the words "game over" set in the
// game's own 3-D letters, lying flat and facing up like every 3-D text,
// centred on the origin.
#ifndef TREVALDER_TOOLS_GAME_OVER_H
#define TREVALDER_TOOLS_GAME_OVER_H

namespace Trevalder
{

// Writes it under the data root (File::s_root), where the letter solids must
// already be: each letter advances by the width of its invisible width strip,
// read with the game's leaf loader.  False, with a line on standard error,
// when a letter cannot be read or the file cannot be written.
bool WriteGameOver();

} // namespace Trevalder

#endif
