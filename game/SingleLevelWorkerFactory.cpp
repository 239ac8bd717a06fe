/*
 * Registers each level worker's create function under its workers-file name, so a worker can be
 * built from a name read from that file.
 */
#include "game/SingleLevelWorkerFactory.h"

#include "game/LevelWorkerAddBonuses.h"
#include "game/LevelWorkerAddCrates.h"
#include "game/LevelWorkerAddRoom.h"
#include "game/LevelWorkerAddSheds.h"
#include "game/LevelWorkerAddStupids.h"
#include "game/LevelWorkerAddTrees.h"
#include "game/LevelWorkerMusic.h"

namespace Trevalder
{

SingleLevelWorkerFactory::SingleLevelWorkerFactory()
{
    // Each name maps to one create function; a new worker needs its header included above and a
    // line here.
    Register("add_room", &CreateLwAddRoom);
    Register("add_stupids", &CreateLwAddStupids);
    Register("add_crates", &CreateLwAddCrates);
    Register("add_trees", &CreateLwAddTrees);
    Register("add_sheds", &CreateLwAddSheds);
    Register("add_bonuses", &CreateLwAddBonuses);
    Register("music", &CreateLwMusic);
}

} // namespace Trevalder
