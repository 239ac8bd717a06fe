/*
 * Builds a level's sheds and the CrocHome target inside each one. Load reads the block solid
 * first, then the shed list, and refuses any solid that reaches into the floor. AddFeature
 * reserves, for each shed, a box covering the raised shed and its block, places the shed and, when
 * the shed is raised, a block beneath it in the scene, then adds the home. Heights and the count
 * come from the level number and configuration.
 */
#include "game/LevelWorkerAddSheds.h"

#include "engine/EngineConfig.h"
#include "foundation/File.h"
#include "foundation/Matrix.h"
#include "foundation/Orientation.h"
#include "game/CrocHome.h"
#include "game/Shed.h"
#include "scene/BoundingSphere.h"
#include "scene/SolidComposite.h"
#include "world/Level.h"

#include <algorithm>

namespace Trevalder
{

LevelWorker* CreateLwAddSheds()
{
    return new LevelWorkerAddSheds;
}

bool LevelWorkerAddSheds::Load(File* pFile)
{
    if (!pFile->ExpectDataLine(&m_blockName, "Expected block name for sheds."))
    {
        return false;
    }
    SharedPtr<SolidComponent> pBlock = SolidComponent::LoadSolid(m_blockName);
    if (!pBlock)
    {
        pFile->ReportError("Bad block name for sheds.");
        return false;
    }
    // The block is measured once here and reused for every shed of every level.
    m_blockBox = Measure(pBlock.GetPtr());
    if (!LevelWorkerAddSolidsBase::Load(pFile))
    {
        return false;
    }
    if (m_names.empty())
    {
        pFile->ReportError("Expected at least one shed solid.");
        return false;
    }
    // Every shed reserves its block's box too, raised or not.
    return CheckAboveFloor(pFile, m_blockName) && CheckAllAboveFloor(pFile, m_names);
}

bool LevelWorkerAddSheds::AddFeature(Level* pLevel, CubeMap* pMap)
{
    const int levelId = pLevel->GetId();
    // In 64 bits and in floats: any level number has its sheds.
    const int count = static_cast<int>(std::min<long long>(GetConfigInt("max_sheds"), levelId + 2LL));
    // Level 3 with max_height 20 starts at 6; the later sheds stand at 8, 10, and so on.
    float height = std::min(2.0f * static_cast<float>(levelId), ConfigFloat("max_height"));
    const std::string& shedName = m_names[PickForLevel(levelId, static_cast<int>(m_names.size()))];
    for (int i = 0; i < count; ++i)
    {
        SharedPtr<Shed> pShed(new Shed);
        pShed->SetId(GetUniqueId());
        pShed->SetRoomId(0);
        pShed->SetLevel(pLevel);
        SharedPtr<SolidComponent> pSolid = SolidComponent::LoadSolid(shedName);
        pShed->SetSolid(pSolid);

        BoundingBox box = Measure(pSolid.GetPtr());
        // The top is raised by the shed's height, and the union adds the block's footprint, so one
        // reservation covers the shed, the block and the space between them.
        box.ymax += height;
        box.Union(m_blockBox);
        Orientation o;
        if (!GetOrientation(pMap, box, pLevel->GetPlayAreaSize(), &o))
        {
            return false;
        }
        o.y = height;
        // The sheds are turned 0, 90, 180, 270, 360, ... degrees.
        o.SetYRot(static_cast<float>(i * 90));
        pShed->SetOrientation(o);
        pLevel->AddGameObject(pShed);
        // A shed at height 0 stands on the floor and gets no block.
        if (height > 0)
        {
            AddBlock(pLevel, o);
        }
        pShed->RefreshHeightServer();

        SharedPtr<CrocHome> pHome(new CrocHome);
        pHome->SetId(GetUniqueId());
        pHome->SetRoomId(0);
        // The home is a sphere of radius 1 centred 1 above the shed's floor, at its spot.
        pHome->SetSphere(BoundingSphere(VertexBase(o.x, height + 1, o.z), 1));
        pLevel->AddGameObject(pHome);
        // Only the first height is capped by max_height; each later shed still rises by 2.
        height += 2;
    }
    return true;
}

void LevelWorkerAddSheds::AddBlock(Level* pLevel, const Orientation& shedPlace)
{
    SolidComposite* pScene = dynamic_cast<SolidComposite*>(pLevel->GetScene().GetPtr());
    // On a scene that is not a composite, a raised shed gets no block.
    if (!pScene)
    {
        return;
    }
    SharedPtr<SolidComponent> pBlock = SolidComponent::LoadSolid(m_blockName);
    Orientation o = shedPlace;
    // The block is lowered by its own height: for a shed at 6 and a block 2 high, the block stands
    // at 4.
    o.y = shedPlace.y - (m_blockBox.ymax - m_blockBox.ymin);
    pBlock->SetOrientation(o);
    Matrix m;
    m.identity();
    o.TransformMatrix(&m);
    pBlock->StoreHeights(m);
    pScene->AddComponent(pBlock);
    Matrix identity;
    identity.identity();
    // The sphere is rebuilt after each block, so it covers every block added so far.
    pScene->CreateBoundingSphere(identity);
}

} // namespace Trevalder
