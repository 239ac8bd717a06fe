#include "game/SingleLevelWorkerFactory.h"

#include "game/LevelWorkerAddRoom.h"
#include "game/LevelWorkerMusic.h"

namespace Trevalder
{

SingleLevelWorkerFactory::SingleLevelWorkerFactory()
{
    Register("add_room", &CreateLwAddRoom);
    Register("music", &CreateLwMusic);
}

} // namespace Trevalder
