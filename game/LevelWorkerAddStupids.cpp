/*
 * Adds the level's stupids. Load checks the character list and the stupid file up front, because
 * AddFeature ignores their failures. AddFeature chooses the characters with ChooseNames, reserves
 * a 2 by 2 by 2 box for each stupid, and sets up each stupid from the stupid file and its
 * character.
 */
#include "game/LevelWorkerAddStupids.h"

#include "foundation/File.h"
#include "foundation/Orientation.h"
#include "game/Stupid.h"
#include "scene/BoundingBox.h"
#include "world/CharacterManager.h"
#include "world/Level.h"

#include <algorithm>

namespace Trevalder
{

const char* const LevelWorkerAddStupids::STUPID_FILE = "stupid1.txt";

LevelWorker* CreateLwAddStupids()
{
    return new LevelWorkerAddStupids;
}

bool LevelWorkerAddStupids::Load(File* pFile)
{
    // The first entry is the player's, so at least one more is needed.
    if (CharacterManager::Instance()->NumCharacters() < 2)
    {
        pFile->ReportError("Stupids need a character after the first of the character list.");
        return false;
    }
    File stupidFile(true, true);
    Stupid stupid;
    if (!stupidFile.OpenRead(STUPID_FILE) || !stupid.Load(&stupidFile))
    {
        pFile->ReportError(std::string("Failed to load stupid file ") + STUPID_FILE);
        return false;
    }
    return true;
}

std::vector<std::string> LevelWorkerAddStupids::ChooseNames(int levelId, int count)
{
    CharacterManager* pCharacters = CharacterManager::Instance();
    // The player's entry is skipped, so index 0 here is the list's second character.
    const std::vector<std::string> names(pCharacters->Begin() + 1, pCharacters->End());
    const int n = static_cast<int>(names.size());
    std::vector<std::string> chosen;
    const int first = PickForLevel(levelId, n);
    for (int j = 0; j < count; ++j)
    {
        // With n = 3 and level 4, first is 1, and a count of 5 takes indices 1, 0, 2, 1, 0; names
        // repeat when count exceeds n.
        chosen.push_back(names[PickForLevel(first - j, n)]);
    }
    // Sorting happens after the choice, so names[j] follows name order, not list position.
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

bool LevelWorkerAddStupids::AddFeature(Level* pLevel, CubeMap* pMap)
{
    const int levelId = pLevel->GetId();
    // Level 0 gets one stupid, level 1 gets two, up to max_stupids.
    const int count = static_cast<int>(std::min<long long>(GetConfigInt("max_stupids"), levelId + 1LL));
    const std::vector<std::string> names = ChooseNames(levelId, count);
    const BoundingBox box(0, 2, 0, 2, 0, 2);
    float direction = 0;
    for (int j = 0; j < count; ++j)
    {
        Orientation o;
        if (!GetOrientation(pMap, box, pLevel->GetPlayAreaSize(), &o))
        {
            return false;
        }
        SharedPtr<Stupid> pStupid(new Stupid);
        pStupid->SetLevel(pLevel);
        pStupid->SetId(GetUniqueId());
        pStupid->SetRoomId(0);
        // Checked when the workers file was read; a stupid keeps what it read.
        File file(true, true);
        if (file.OpenRead(STUPID_FILE))
        {
            pStupid->Load(&file);
        }
        pStupid->SetAppearanceDelay(static_cast<float>(2 * j + 2));
        pStupid->ClearMeshes();
        pStupid->AddMesh(CharacterManager::Instance()->GetCharacter(names[j]).GetPtr());
        pStupid->SetOrientation(o);
        pStupid->SetInitialDirection(direction);
        // Even j turns +90 and odd j turns -90.
        pStupid->SetTurnDirection(j % 2 == 0 ? 90.0f : -90.0f);
        direction += 90;
        // The heading wraps to 0 after 270, so the fifth stupid starts at 0 again.
        if (direction >= 359)
        {
            direction = 0;
        }
        pLevel->AddGameObject(pStupid);
    }
    return true;
}

} // namespace Trevalder
