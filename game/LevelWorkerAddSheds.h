// The shed worker: the sheds a level's stupids must reach, each with the
// home target inside it.  Level L has min("max_sheds", L + 2) sheds, all of
// one solid chosen by level number; the first stands at height
// min(2 L, "max_height") and each further one 2 higher, turned a further
// quarter turn.  A raised shed stands on a block whose top is its floor.
//
// Workers file lines: the block solid's name, then the number of shed
// solids and their names.
#ifndef TREVALDER_LEVEL_WORKER_ADD_SHEDS_H
#define TREVALDER_LEVEL_WORKER_ADD_SHEDS_H

#include "game/LevelWorkerAddSolidsBase.h"
#include "scene/BoundingBox.h"

namespace Trevalder
{

class LevelWorkerAddSheds : public LevelWorkerAddSolidsBase
{
public:
    // The block ("Expected block name for sheds.", "Bad block name for
    // sheds."), then the list; an empty list fails with "Expected at least
    // one shed solid.", and a block or shed reaching into the floor fails.
    bool Load(File* pFile) override;
    bool AddFeature(Level* pLevel, CubeMap* pMap) override;

private:
    // Puts a fresh block under a raised shed, its top at the shed's floor.
    void AddBlock(Level* pLevel, const Orientation& shedPlace);

    std::string m_blockName;
    BoundingBox m_blockBox;
};

LevelWorker* CreateLwAddSheds();

} // namespace Trevalder

#endif
