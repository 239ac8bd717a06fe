#include "world/GameObjectFactory.h"

#include "foundation/ReportError.h"
#include "world/SortScene.h"

namespace Trevalder
{

GameObjectFactory::GameObjectFactory()
{
    Register("sortscene", &Make<SortScene>);
}

GameObjectFactory* GameObjectFactory::Instance()
{
    // Reached through this function, so that it is made before the first
    // registration, whichever source file's statics are initialised first.
    static GameObjectFactory factory;
    return &factory;
}

SharedPtr<GameObject> GameObjectFactory::Create(const std::string& typeName)
{
    std::map<std::string, Creator>::const_iterator it = m_creators.find(typeName);
    if (it != m_creators.end())
    {
        return it->second();
    }
    if (typeName == "takeable")
    {
        // The base of crates: a file must name the kind.
        ReportError("Specify Takeable subclass.");
    }
    return SharedPtr<GameObject>();
}

void GameObjectFactory::Register(const std::string& typeName, Creator creator)
{
    m_creators[typeName] = creator;
}

} // namespace Trevalder
