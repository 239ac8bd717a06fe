// The tree worker: six trees on free spots of the level grid, all of one
// trunk and one crown drawn at random for the level.  Trunks join the room's
// scene (with their collision heights), crowns go into one sorted scenery
// object so that their see-through leaves are drawn back to front.  Needs a
// room whose scene is a composite, and fails without one.
//
// Workers file lines: the number of crown ("leaves") solids and their
// names, then the number of trunk solids and their names.
#ifndef TREVALDER_LEVEL_WORKER_ADD_TREES_H
#define TREVALDER_LEVEL_WORKER_ADD_TREES_H

#include "game/LevelWorkerAddSolidsBase.h"

namespace Trevalder
{

class LevelWorkerAddTrees : public LevelWorkerAddSolidsBase
{
public:
    static const int TREES = 6;

    // The crowns ("Failed to load tree leaves." after the list's message),
    // then the trunks ("Failed to load tree tunks."); an empty list of
    // either fails, and so does a trunk reaching into the floor.
    bool Load(File* pFile) override;
    bool AddFeature(Level* pLevel, CubeMap* pMap) override;

private:
    std::vector<std::string> m_leavesNames;
};

LevelWorker* CreateLwAddTrees();

} // namespace Trevalder

#endif
