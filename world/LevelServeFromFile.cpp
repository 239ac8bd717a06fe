/*
 * Serves levels read once and cached by id. Load records each id's filename, then builds that
 * level at once through GetLevel, which reuses a cached level or reads a new one with the chosen
 * factory. A level whose file fails is not cached, and ForgetLevel then removes every engine
 * object that names it as its level.
 */
#include "world/LevelServeFromFile.h"

#include "engine/Engine.h"
#include "foundation/File.h"
#include "world/GameObject.h"
#include "world/GameObjectFactory.h"

#include <vector>

namespace Trevalder
{

bool LevelServeFromFile::Load(const std::string& name)
{
    File file;
    if (!file.OpenRead(name))
    {
        file.ReportError("Couldn't open levels file.");
        return false;
    }
    int count = 0;
    if (!file.ExpectInteger(&count, "Expected number of levels."))
    {
        return false;
    }
    for (int i = 0; i < count; ++i)
    {
        int levelId = 0;
        std::string levelFile;
        if (!file.ExpectInteger(&levelId, "Expected level ID.") ||
            !file.ExpectDataLine(&levelFile, "Expected level filename."))
        {
            return false;
        }
        // The name is stored before GetLevel, which finds it through GetLevelFilename. A repeated
        // id changes the stored name, but GetLevel returns the level already cached.
        m_levelFiles[levelId] = levelFile;
        if (!GetLevel(levelId))
        {
            return false;
        }
    }
    return true;
}

std::string LevelServeFromFile::GetLevelFilename(int levelId) const
{
    std::map<int, std::string>::const_iterator it = m_levelFiles.find(levelId);
    return it == m_levelFiles.end() ? std::string() : it->second;
}

void LevelServeFromFile::ForgetLevel(Level* pLevel)
{
    // The objects read before the failure were registered, and the level
    // they were given is about to go: nothing may keep pointing at it.
    Engine* pEngine = Engine::Instance();
    // Ids are gathered first and removed afterwards, so the engine's map is not changed while it
    // is being walked.
    std::vector<int> registered;
    for (const auto& entry : pEngine->GetGameObjects())
    {
        if (entry.second->GetLevel() == pLevel)
        {
            registered.push_back(entry.first);
        }
    }
    for (int id : registered)
    {
        pEngine->RemoveGameObject(id);
    }
}

Level* LevelServeFromFile::GetLevel(int levelId)
{
    std::map<int, SharedPtr<Level> >::iterator it = m_levels.find(levelId);
    if (it != m_levels.end())
    {
        return it->second.GetPtr();
    }
    SharedPtr<Level> pLevel(new Level);
    pLevel->SetId(levelId);
    GameObjectFactory* pFactory = m_pFactory ? m_pFactory : GameObjectFactory::Instance();
    if (!pLevel->Load(GetLevelFilename(levelId), pFactory))
    {
        ForgetLevel(pLevel.GetPtr());
        return 0;
    }
    m_levels[levelId] = pLevel;
    return pLevel.GetPtr();
}

} // namespace Trevalder
