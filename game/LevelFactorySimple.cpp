/*
 * Each Create dresses the player, then repeatedly builds a fresh Level and CubeMap, reserves a box
 * around the start, seeds the worker generator with the level number and runs each worker in
 * order. When one fails, the engine's game objects are cleared and the play area grows by 5 for
 * the next attempt, up to MAX_ATTEMPTS. Load builds each named worker through the single worker
 * factory, lets it read its own lines, and checks that trees have a room before they are added. A
 * start-up hook makes this class the level server's default maker.
 */
#include "game/LevelFactorySimple.h"

#include "engine/Engine.h"
#include "foundation/File.h"
#include "foundation/Orientation.h"
#include "foundation/ProcessState.h"
#include "foundation/ReportError.h"
#include "foundation/StringUtils.h"
#include "game/LevelWorkerAddRoom.h"
#include "game/SingleLevelWorkerFactory.h"
#include "scene/BoundingBox.h"
#include "world/Character.h"
#include "world/CharacterManager.h"
#include "world/CubeMap.h"
#include "world/Level.h"
#include "world/LevelServeOnFly.h"
#include "world/Player.h"

namespace Trevalder
{

namespace
{

const char* const PLAYER_CHARACTER = "per";
const float START_Y = 1;
// Half the side of the box kept free around the player's start.
const float START_MARGIN = 3;

LevelMaker* MakeLevelFactorySimple()
{
    return new LevelFactorySimple;
}

// The level server reads the workers file with the level generator.
void InstallDefaultMaker()
{
    LevelServeOnFly::SetDefaultMaker(&MakeLevelFactorySimple);
}
const bool s_installed = ProcessState::RunAtStartUp(&InstallDefaultMaker);

} // namespace

void LevelFactorySimple::DressPlayer()
{
    SharedPtr<Character> pCharacter = CharacterManager::Instance()->GetCharacter(PLAYER_CHARACTER);
    if (!pCharacter)
    {
        ReportError(std::string("No character ") + PLAYER_CHARACTER + " for the player: the player keeps its look.");
        return;
    }
    Player* pPlayer = Engine::Instance()->GetPlayer();
    pPlayer->ClearMeshes();
    pPlayer->AddMesh(pCharacter.GetPtr());
}

SharedPtr<Level> LevelFactorySimple::Create(int levelId)
{
    DressPlayer();
    Engine* pEngine = Engine::Instance();
    int size = LevelWorker::GetConfigInt("play_area_size");
    for (int attempt = 1;; ++attempt)
    {
        SharedPtr<Level> pLevel(new Level);
        pLevel->SetId(levelId);
        pLevel->SetPlayAreaSize(size);
        Orientation start;
        start.y = START_Y;
        pLevel->SetStartOrientation(start);

        SharedPtr<CubeMap> pMap(new CubeMap);
        // The reserved box spans -3 to 3 in x and z and -2 to 4 in y (START_Y 1 plus or minus 3);
        // it is marked occupied so workers leave the player's start free.
        pMap->Set(BoundingBox(-START_MARGIN, START_MARGIN, START_Y - START_MARGIN, START_Y + START_MARGIN,
                              -START_MARGIN, START_MARGIN),
                  CubeMap::OCCUPIED);
        // Reseeding on every attempt means each attempt, and each Create for the same number,
        // starts the generator from the same seed.
        LevelWorker::RndSeed(levelId);
        bool finished = true;
        for (const SharedPtr<LevelWorker>& pWorker : m_workers)
        {
            // The first worker that fails ends the attempt; the workers after it do not run.
            if (!pWorker->AddFeature(pLevel.GetPtr(), pMap.GetPtr()))
            {
                finished = false;
                break;
            }
        }
        if (finished)
        {
            return pLevel;
        }
        // After 20 attempts the partial level is returned after a report, and the objects it
        // already made are kept.
        if (attempt == MAX_ATTEMPTS)
        {
            ReportError("Level " + ToString(levelId) + " has no room for everything at play area size " +
                        ToString(size) + ": it is left unfinished.");
            return pLevel;
        }
        // Clears the engine's game objects so the next attempt does not build on top of the failed
        // one.
        pEngine->ClearGameObjects();
        // The area grows by 5 per retry; for example 40, 45, 50, so the last attempt uses the
        // first size plus 95.
        size = TruncateToInt(static_cast<float>(size + 5.0));
    }
}

bool LevelFactorySimple::Load(File* pFile)
{
    // Reloading replaces any workers from an earlier Load.
    m_workers.clear();
    // Each worker reads its own lines right after its name.
    auto makeWorker = [this, pFile](const std::string& name) {
        SharedPtr<LevelWorker> pWorker(Singleton<SingleLevelWorkerFactory>::Instance()->Create(name));
        if (!pWorker)
        {
            pFile->ReportError("Bad worker name.");
            return false;
        }
        // The check sees only the workers read before add_trees, so their order in the file
        // matters.
        if (name == "add_trees" && !CheckTreesHaveRoom(pFile))
        {
            return false;
        }
        if (!pWorker->Load(pFile))
        {
            pFile->ReportError("Failed loading worker.");
            return false;
        }
        m_workers.push_back(pWorker);
        return true;
    };
    if (!LevelWorker::ReadNames(pFile, "Expected number of workers.", "Expected worker name.", makeWorker, nullptr))
    {
        return false;
    }
    // This is only a report; Load still succeeds.
    if (Engine::Instance()->GetConfigFloat("level_grid_spacing") < 1)
    {
        ReportError("level_grid_spacing is below 1: levels are laid out 5 apart.");
    }
    return true;
}

bool LevelFactorySimple::CheckTreesHaveRoom(File* pFile) const
{
    // The level's room is the last one added before the trees.
    const LevelWorkerAddRoom* pRoomWorker = 0;
    // The loop keeps the last room worker, so the latest add_room before the trees decides.
    for (const SharedPtr<LevelWorker>& pWorker : m_workers)
    {
        if (const LevelWorkerAddRoom* p = dynamic_cast<const LevelWorkerAddRoom*>(pWorker.GetPtr()))
        {
            pRoomWorker = p;
        }
    }
    if (!pRoomWorker)
    {
        pFile->ReportError("Trees need a room: name add_room before add_trees.");
        return false;
    }
    // A non-empty name here is a room whose scene is not a composite, and that name is reported.
    if (!pRoomWorker->GetRoomWithoutComposite().empty())
    {
        pFile->ReportError("Trees need a room whose scene is a composite: " + pRoomWorker->GetRoomWithoutComposite());
        return false;
    }
    return true;
}

} // namespace Trevalder
