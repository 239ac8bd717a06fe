// Base of the workers that place solids read from a list of the workers
// file (crates, pick-ups, sheds, trees): the list's lines are a count and
// that many scene file names, each tested by loading it once.  Every object
// a worker makes gets a fresh tree of its solid; the mesh data is shared.
#ifndef TREVALDER_LEVEL_WORKER_ADD_SOLIDS_BASE_H
#define TREVALDER_LEVEL_WORKER_ADD_SOLIDS_BASE_H

#include "game/LevelWorker.h"
#include "scene/SolidComponent.h"

#include <string>
#include <vector>

namespace Trevalder
{

class BoundingBox;

class LevelWorkerAddSolidsBase : public LevelWorker
{
public:
    // Reads the list into the worker's solid names.
    bool Load(File* pFile) override;

protected:
    // Reads a list: the count ("Expected number of solids."), then each name
    // ("Expected solid name."), tested with LoadSolid ("Bad solid name: "
    // and the name).
    static bool LoadList(File* pFile, std::vector<std::string>* pNames);

    // False after "Solid reaches into the floor: " and the name when the
    // box of the named solid, as loaded, covers a cell below the floor:
    // every spot would be taken, and no level could ever be finished.
    static bool CheckAboveFloor(File* pFile, const std::string& name);
    // The same for every name of the list, stopping at the first refused.
    static bool CheckAllAboveFloor(File* pFile, const std::vector<std::string>& names);

    // The solid's box as GetOrientation wants it: its solid leaves in their
    // own coordinates.
    static BoundingBox Measure(SolidComponent* pSolid);

    std::vector<std::string> m_names;
};

} // namespace Trevalder

#endif
