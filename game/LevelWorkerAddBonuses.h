// The pick-up worker: six bonuses with the first solid of its list, then six
// beans with the second, each over a free ground cell of the level grid,
// floating two at each of the heights 1, 3 and 5.
//
// Workers file lines: the number of solids (at least two) and their names.
#ifndef TREVALDER_LEVEL_WORKER_ADD_BONUSES_H
#define TREVALDER_LEVEL_WORKER_ADD_BONUSES_H

#include "game/LevelWorkerAddSolidsBase.h"

namespace Trevalder
{

class Bonus;

class LevelWorkerAddBonuses : public LevelWorkerAddSolidsBase
{
public:
    static const int PER_KIND = 6;

    // The list; fewer than two solids fail it with "Expected a bonus solid
    // and a bean solid.".
    bool Load(File* pFile) override;
    bool AddFeature(Level* pLevel, CubeMap* pMap) override;

private:
    // Places PER_KIND pick-ups made by make with the solid; false when a
    // spot is missing.
    bool AddKind(Level* pLevel, CubeMap* pMap, Bonus* (*make)(), const std::string& solidName);
};

LevelWorker* CreateLwAddBonuses();

} // namespace Trevalder

#endif
