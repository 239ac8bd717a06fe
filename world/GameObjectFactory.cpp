#include "world/GameObjectFactory.h"

#include "ai/Ai.h"
#include "engine/Engine.h"
#include "game/Bonus.h"
#include "game/CrocHome.h"
#include "game/Shed.h"
#include "game/Stupid.h"
#include "game/TakeableCrate.h"
#include "world/SortScene.h"

namespace Trevalder
{

namespace
{

template <class T>
GameObject* Make()
{
    return new T;
}

struct Entry
{
    const char* typeName;
    GameObject* (*make)();
};

const Entry TABLE[] = {
    {"ai", &Make<Ai>},
    {"stupid", &Make<Stupid>},
    {"sortscene", &Make<SortScene>},
    {"bonus", &Make<Bonus>},
    {"crate", &Make<TakeableCrate>},
    {"shed", &Make<Shed>},
    {"crochome", &Make<CrocHome>},
};

} // namespace

GameObjectFactory* GameObjectFactory::Instance()
{
    static GameObjectFactory factory;
    return &factory;
}

SharedPtr<GameObject> GameObjectFactory::Create(const std::string& typeName)
{
    for (const Entry& entry : TABLE)
    {
        if (typeName == entry.typeName)
        {
            return entry.make();
        }
    }
    if (typeName == "takeable")
    {
        // The base of crates: a file must name the kind.
        Engine::Instance()->ReportError("Specify Takeable subclass.");
    }
    return SharedPtr<GameObject>();
}

} // namespace Trevalder
