// The crate worker: six crates of every solid of its list, each on a free
// spot of the level grid, where it also returns to when reset.  Generated
// crates keep an empty crate type.
//
// Workers file lines: the number of crate solids and their names.
#ifndef TREVALDER_LEVEL_WORKER_ADD_CRATES_H
#define TREVALDER_LEVEL_WORKER_ADD_CRATES_H

#include "game/LevelWorkerAddSolidsBase.h"

namespace Trevalder
{

class LevelWorkerAddCrates : public LevelWorkerAddSolidsBase
{
public:
    static const int CRATES_PER_SOLID = 6;

    // The list; a crate whose box reaches into the floor fails it.
    bool Load(File* pFile) override;
    bool AddFeature(Level* pLevel, CubeMap* pMap) override;
};

LevelWorker* CreateLwAddCrates();

} // namespace Trevalder

#endif
