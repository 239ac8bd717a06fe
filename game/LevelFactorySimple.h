// The level factory of the game: builds every level from its number with
// the workers that the workers file names, run in the file's order.
//
// An attempt makes an empty level (the number, the play area, the player's
// start at (0, 1, 0)) and an empty occupancy grid with the start's
// surroundings reserved, seeds the generator from the level number and runs
// the workers.  When a worker finds no free spot, every object made so far
// is dropped and the level is built again with a play area 5 units wider.
// A workers file that could never finish a level is refused when it is
// read; past MAX_ATTEMPTS sizes the last attempt is kept, after a report.
//
// Workers file (versioned text data file): the number of workers, then for
// each its name and its own lines (see the worker classes).
//
// It is the maker the level server makes to read the workers file
// (world/LevelServeOnFly.h), installed there at start-up.
#ifndef TREVALDER_LEVEL_FACTORY_SIMPLE_H
#define TREVALDER_LEVEL_FACTORY_SIMPLE_H

#include "game/LevelFactory.h"
#include "game/LevelWorker.h"

#include <vector>

namespace Trevalder
{

class LevelFactorySimple : public LevelFactory
{
public:
    static const int MAX_ATTEMPTS = 20;

    // Never null.
    SharedPtr<Level> Create(int levelId) override;
    // Messages: "Expected number of workers.", "Expected worker name.", "Bad
    // worker name.", "Failed loading worker." (after the worker's own), and
    // for trees that could never be planted "Trees need a room: name
    // add_room before add_trees." or "Trees need a room whose scene is a
    // composite: " and the room.
    bool Load(File* pFile) override;

private:
    // The player becomes character "per"; without it, says so and keeps
    // the player's meshes.
    static void DressPlayer();
    // Whether trees can be planted after the workers read so far.
    bool CheckTreesHaveRoom(File* pFile) const;

    std::vector<SharedPtr<LevelWorker> > m_workers;
};

} // namespace Trevalder

#endif
