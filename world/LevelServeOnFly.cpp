#include "world/LevelServeOnFly.h"

#include "engine/Engine.h"
#include "foundation/File.h"
#include "game/LevelFactorySimple.h"

namespace Trevalder
{

LevelServeOnFly::LevelServeOnFly() {}

LevelServeOnFly::~LevelServeOnFly() {}

void LevelServeOnFly::Clear()
{
    m_pLevel = SharedPtr<Level>();
}

void LevelServeOnFly::SetLevelFactory(SharedPtr<LevelFactory> pFactory)
{
    m_pFactory = pFactory;
}

bool LevelServeOnFly::Load(const std::string& name)
{
    m_pFactory = new LevelFactorySimple;
    File file;
    if (!file.OpenRead(name))
    {
        file.ReportError("Couldn't open level creator file.");
        return false;
    }
    return m_pFactory->Load(&file);
}

Level* LevelServeOnFly::GetLevel(int levelId)
{
    if (m_pFactory && (!m_pLevel || m_pLevel->GetId() != levelId))
    {
        Engine::Instance()->ClearGameObjects();
        m_pLevel = SharedPtr<Level>();
        m_pLevel = m_pFactory->Create(levelId);
    }
    return m_pLevel.GetPtr();
}

} // namespace Trevalder
