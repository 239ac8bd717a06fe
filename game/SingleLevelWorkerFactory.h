// Makes the level workers by the names of the workers file: "add_room",
// "add_stupids", "add_crates", "add_trees", "add_sheds", "add_bonuses" and
// "music".  One instance, through Singleton<SingleLevelWorkerFactory>.
#ifndef TREVALDER_SINGLE_LEVEL_WORKER_FACTORY_H
#define TREVALDER_SINGLE_LEVEL_WORKER_FACTORY_H

#include "foundation/Factory.h"
#include "game/LevelWorker.h"

namespace Trevalder
{

class SingleLevelWorkerFactory : public Factory<LevelWorker>
{
public:
    SingleLevelWorkerFactory();
};

} // namespace Trevalder

#endif
