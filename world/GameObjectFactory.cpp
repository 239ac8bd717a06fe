#include "world/GameObjectFactory.h"

namespace Trevalder
{

GameObjectFactory* GameObjectFactory::Instance()
{
    static GameObjectFactory factory;
    return &factory;
}

SharedPtr<GameObject> GameObjectFactory::Create(const std::string&)
{
    return SharedPtr<GameObject>();
}

} // namespace Trevalder
