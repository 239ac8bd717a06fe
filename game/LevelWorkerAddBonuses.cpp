#include "game/LevelWorkerAddBonuses.h"

#include "engine/EngineConfig.h"
#include "foundation/File.h"
#include "foundation/Orientation.h"
#include "game/Bean.h"
#include "game/Bonus.h"
#include "scene/BoundingBox.h"
#include "world/Level.h"

namespace Trevalder
{

namespace
{

Bonus* MakeBonus()
{
    return new Bonus;
}

Bonus* MakeBean()
{
    return new Bean;
}

} // namespace

LevelWorker* CreateLwAddBonuses()
{
    return new LevelWorkerAddBonuses;
}

bool LevelWorkerAddBonuses::Load(File* pFile)
{
    if (!LevelWorkerAddSolidsBase::Load(pFile))
    {
        return false;
    }
    if (m_names.size() < 2)
    {
        pFile->ReportError("Expected a bonus solid and a bean solid.");
        return false;
    }
    return true;
}

bool LevelWorkerAddBonuses::AddFeature(Level* pLevel, CubeMap* pMap)
{
    return AddKind(pLevel, pMap, &MakeBonus, m_names[0]) && AddKind(pLevel, pMap, &MakeBean, m_names[1]);
}

bool LevelWorkerAddBonuses::AddKind(Level* pLevel, CubeMap* pMap, Bonus* (*make)(), const std::string& solidName)
{
    // The ground cell under a pick-up is reserved, so nothing stands beneath it.
    const BoundingBox groundCell(0, 1, 0, 1, 0, 1);
    const float shadowSize = ConfigFloat("bonus_shadow_size");
    for (int i = 0; i < PER_KIND; ++i)
    {
        SharedPtr<SolidComponent> pSolid = SolidComponent::LoadSolid(solidName);
        SharedPtr<Bonus> pBonus(make());
        pBonus->SetLevel(pLevel);
        pBonus->SetId(GetUniqueId());
        Orientation o;
        if (!GetOrientation(pMap, groundCell, pLevel->GetPlayAreaSize(), &o))
        {
            return false;
        }
        o.y = static_cast<float>(1 + 2 * (i / 2));
        // Placed before it is given to the pick-up, so that the pick-up works
        // out its sphere and fills its heights (SetSolid does both) once, at
        // its spot.
        pSolid->SetOrientation(o);
        pBonus->SetSolid(pSolid);
        pBonus->SetShadowSize(shadowSize);
        pLevel->AddGameObject(pBonus);
    }
    return true;
}

} // namespace Trevalder
