// The game's characters: the player, a stupid, and the cat, fox and bird of
// the title screen, each a figure of boxes with its skin and its motions.
#ifndef TREVALDER_TOOLS_FIGURES_H
#define TREVALDER_TOOLS_FIGURES_H

#include "Rig.h"

#include <vector>

namespace Trevalder
{

Figure MakePlayer();
Figure MakeStupid();
Figure MakeCat();
Figure MakeFox();
Figure MakeBird();

std::vector<Figure> MakeAllFigures();

} // namespace Trevalder

#endif
