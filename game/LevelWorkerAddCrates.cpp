/*
 * Places CRATES_PER_SOLID crates for each solid of the list, in list order. Each crate gets a
 * fresh copy of its solid, placed on a grid spot that GetOrientation reserves. Load reuses the
 * base list reading, then refuses any solid whose box reaches into the floor.
 */
#include "game/LevelWorkerAddCrates.h"

#include "engine/EngineConfig.h"
#include "foundation/Orientation.h"
#include "game/TakeableCrate.h"
#include "scene/BoundingBox.h"
#include "world/Level.h"

namespace Trevalder
{

LevelWorker* CreateLwAddCrates()
{
    return new LevelWorkerAddCrates;
}

bool LevelWorkerAddCrates::Load(File* pFile)
{
    return LevelWorkerAddSolidsBase::Load(pFile) && CheckAllAboveFloor(pFile, m_names);
}

bool LevelWorkerAddCrates::AddFeature(Level* pLevel, CubeMap* pMap)
{
    const float shadowSize = ConfigFloat("block_shadow_size");
    for (const std::string& name : m_names)
    {
        for (int i = 0; i < CRATES_PER_SOLID; ++i)
        {
            SharedPtr<SolidComponent> pSolid = SolidComponent::LoadSolid(name);
            SharedPtr<TakeableCrate> pCrate(new TakeableCrate);
            pCrate->SetId(GetUniqueId());
            pCrate->SetLevel(pLevel);
            pCrate->SetSolid(pSolid);
            Orientation o;
            // When no spot is left, the crate is already built and has used an id; it is never
            // added to the level, and the ids it used are not reused.
            if (!GetOrientation(pMap, Measure(pSolid.GetPtr()), pLevel->GetPlayAreaSize(), &o))
            {
                return false;
            }
            pCrate->SetOrientation(o);
            pCrate->SetStartOrientation(o);
            pCrate->SetShadowSize(shadowSize);
            pCrate->CreateShadow();
            pLevel->AddGameObject(pCrate);
        }
    }
    return true;
}

} // namespace Trevalder
