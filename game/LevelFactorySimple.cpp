#include "game/LevelFactorySimple.h"

#include "foundation/ReportError.h"

namespace Trevalder
{

SharedPtr<Level> LevelFactorySimple::Create(int levelId)
{
    SharedPtr<Level> pLevel(new Level);
    pLevel->SetId(levelId);
    return pLevel;
}

bool LevelFactorySimple::Load(File*)
{
    ReportError("The level generator is not built yet.");
    return false;
}

} // namespace Trevalder
