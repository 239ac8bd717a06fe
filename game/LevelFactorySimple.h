// The level factory of the game: generates each level from its number by
// running the workers that the workers file names.
//
// Stand-in until the level generator is built: Load says so and fails, and
// Create gives an empty level (no rooms, no objects) of the number.
#ifndef TREVALDER_LEVEL_FACTORY_SIMPLE_H
#define TREVALDER_LEVEL_FACTORY_SIMPLE_H

#include "game/LevelFactory.h"

namespace Trevalder
{

class LevelFactorySimple : public LevelFactory
{
public:
    SharedPtr<Level> Create(int levelId) override;
    bool Load(File* pFile) override;
};

} // namespace Trevalder

#endif
