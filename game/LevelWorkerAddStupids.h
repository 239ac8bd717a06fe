// The stupid worker: level L gets min("max_stupids", L + 1) stupids, each on
// a free spot of the level grid.  Their characters are taken from the
// character list without its first entry (the player's): from entry L
// backwards, wrapping round, then sorted by name.  Each reads the stupid
// file "stupid1.txt", then the worker gives it its character, its own
// appearance delay (2, 4, 6, ... seconds), its first heading (0, 90, 180,
// 270, 0, ...) and its turning side (left and right in turn: the first turns
// +90 degrees, the way the turn-left key turns the player).
//
// No lines of its own in the workers file.
#ifndef TREVALDER_LEVEL_WORKER_ADD_STUPIDS_H
#define TREVALDER_LEVEL_WORKER_ADD_STUPIDS_H

#include "game/LevelWorker.h"

#include <string>
#include <vector>

namespace Trevalder
{

class LevelWorkerAddStupids : public LevelWorker
{
public:
    static const char* const STUPID_FILE;

    // Reads nothing, but checks once what every level will need: a character
    // after the first in the list ("Stupids need a character after the
    // first of the character list."), and a stupid file that loads ("Failed
    // to load stupid file stupid1.txt" after the file's own message).
    bool Load(File* pFile) override;
    bool AddFeature(Level* pLevel, CubeMap* pMap) override;

    // The character names of the level's count stupids, in the order they
    // are given out.
    static std::vector<std::string> ChooseNames(int levelId, int count);
};

LevelWorker* CreateLwAddStupids();

} // namespace Trevalder

#endif
