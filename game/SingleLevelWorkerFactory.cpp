#include "game/SingleLevelWorkerFactory.h"

#include "game/LevelWorkerAddCrates.h"
#include "game/LevelWorkerAddRoom.h"
#include "game/LevelWorkerAddSheds.h"
#include "game/LevelWorkerAddTrees.h"
#include "game/LevelWorkerMusic.h"

namespace Trevalder
{

SingleLevelWorkerFactory::SingleLevelWorkerFactory()
{
    Register("add_room", &CreateLwAddRoom);
    Register("add_crates", &CreateLwAddCrates);
    Register("add_trees", &CreateLwAddTrees);
    Register("add_sheds", &CreateLwAddSheds);
    Register("music", &CreateLwMusic);
}

} // namespace Trevalder
