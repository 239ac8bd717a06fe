// One step of level generation.  The level factory reads each worker's own
// lines of the workers file with Load, and for every level it builds calls
// AddFeature of each worker in the file's order; a worker adds one kind of
// feature (the room, stupids, crates, trees, sheds, pick-ups, the song).
//
// Class-wide, for every worker: the ids of the game objects that workers
// make (one counter for the whole run, first id 101, never reused, not even
// by failed attempts), and the level's random numbers.  Generation draws
// only from the MT19937 generator, reseeded from the level number at the
// start of every attempt, so a level number always gives the same level.
// Objects are placed on free spots of the level grid (GetOrientation).
#ifndef TREVALDER_LEVEL_WORKER_H
#define TREVALDER_LEVEL_WORKER_H

#include "foundation/SharedPtr.h"

#include <functional>
#include <string>
#include <vector>

namespace Trevalder
{

class BoundingBox;
class CubeMap;
class File;
class Level;
class Orientation;

class LevelWorker : public Shareable
{
public:
    ~LevelWorker() override {}

    // Reads the worker's own lines of the workers file and checks every
    // file they name; false after a report.
    virtual bool Load(File* pFile) = 0;
    // Adds the feature to the level; false only when no free spot was left
    // (or, for trees, when the level has no room to plant them in).
    virtual bool AddFeature(Level* pLevel, CubeMap* pMap) = 0;

    // The next object id: 101 the first time in a run.
    static int GetUniqueId();

    // The next number of the generator in [0, 1), in single precision, so a
    // draw just below 1 may read exactly 1.0.
    static float Rnd();
    // Seeds the generator with 1000 * seed + 1000, worked out in unsigned 32
    // bits (the generator keeps 32 bits of its seed), so any level number
    // has a seed.
    static void RndSeed(int seed);
    // An entry of a list of count entries from the next draw (see
    // FractionToIndex).
    static int RndIndex(int count);

    // The entry of a list of count (at least 1) entries that level levelId
    // takes: levelId modulo count, never negative.
    static int PickForLevel(int levelId, int count);

    // Picks a free spot of the level grid for the box (in the object's own
    // coordinates, unrotated) and reserves the box there in the map.  The
    // spots run from RndToPos(0) to RndToPos(1) of a grid of play-area-size
    // / spacing cells each side, x-major; one of those whose box meets
    // nothing in the map is drawn at random.  *pOut gets the spot, y and
    // rotations 0.  False, with the map unchanged, when none is free.
    static bool GetOrientation(CubeMap* pMap, const BoundingBox& box, int playAreaSize, Orientation* pOut);

    // The spacing of the grid: "level_grid_spacing" truncated, or
    // DEFAULT_GRID_SPACING when that is below 1 (the spots would never
    // advance).
    static const int DEFAULT_GRID_SPACING = 5;
    static int GetGridSpacing();

    // The configuration value as a whole number, truncated (saturating
    // where no int holds it).
    static int GetConfigInt(const std::string& key);

    // Reads a list of the workers file: a count (countMessage when it is
    // missing), then that many names (nameMessage), each handed to accept,
    // which tests it and reports its own message when it refuses it.  A
    // negative count is reported as countMessage.  The accepted names are
    // appended to *pNames (unless it is null, for a caller whose accept keeps
    // what it needs); false at the first failure.
    static bool ReadNames(File* pFile, const std::string& countMessage, const std::string& nameMessage,
                          const std::function<bool(const std::string&)>& accept, std::vector<std::string>* pNames);

private:
    static int s_lastId;
    // Registers the start of the class-wide values (foundation/ProcessState.h).
    static const bool s_startRegistered;
};

// truncate(r * count) in single precision, for a list of count entries; a
// draw that reads 1.0 takes the last entry, not one past it.
int FractionToIndex(float r, int count);

// The grid coordinate for a fraction r of the grid: r = 0 gives the lowest
// and r = 1 the highest coordinate of a grid of halfCells cells each side
// of 0, spacing apart.  The rounding cuts towards zero, so the range is
// lopsided: 20 / 5 cells give -15 to 20.
float RndToPos(float r, float halfCells, float spacing);

} // namespace Trevalder

#endif
