/*
 * Plants TREES trees, all with one trunk solid and one crown solid drawn at random. Load reads the
 * leaves list first, then the trunk list, and refuses a trunk that reaches into the floor. Each
 * trunk reserves its box through GetOrientation and joins the scene's composite. The crowns are
 * gathered into one SortScene object with its own id, added to the level after the loop.
 */
#include "game/LevelWorkerAddTrees.h"

#include "foundation/File.h"
#include "foundation/Matrix.h"
#include "foundation/Orientation.h"
#include "scene/SolidComposite.h"
#include "world/Level.h"
#include "world/SortScene.h"

namespace Trevalder
{

LevelWorker* CreateLwAddTrees()
{
    return new LevelWorkerAddTrees;
}

bool LevelWorkerAddTrees::Load(File* pFile)
{
    // In the workers file, the leaves list comes before the trunk list.
    if (!LoadList(pFile, &m_leavesNames))
    {
        pFile->ReportError("Failed to load tree leaves.");
        return false;
    }
    if (m_leavesNames.empty())
    {
        pFile->ReportError("Expected at least one leaves solid.");
        return false;
    }
    if (!LevelWorkerAddSolidsBase::Load(pFile))
    {
        pFile->ReportError("Failed to load tree tunks.");
        return false;
    }
    if (m_names.empty())
    {
        pFile->ReportError("Expected at least one trunk solid.");
        return false;
    }
    return CheckAllAboveFloor(pFile, m_names);
}

bool LevelWorkerAddTrees::AddFeature(Level* pLevel, CubeMap* pMap)
{
    SolidComposite* pScene = dynamic_cast<SolidComposite*>(pLevel->GetScene().GetPtr());
    if (!pScene)
    {
        return false;
    }
    // The generator picks the trunk first, then the crown.
    const std::string& trunkName = m_names[RndIndex(static_cast<int>(m_names.size()))];
    const std::string& leavesName = m_leavesNames[RndIndex(static_cast<int>(m_leavesNames.size()))];
    SharedPtr<SortScene> pCrowns(new SortScene);
    pCrowns->SetId(GetUniqueId());
    for (int i = 0; i < TREES; ++i)
    {
        SharedPtr<SolidComponent> pLeaves = SolidComponent::LoadSolid(leavesName);
        SharedPtr<SolidComponent> pTrunk = SolidComponent::LoadSolid(trunkName);
        Orientation o;
        // Only the trunk's box is reserved; the crown claims no cells.
        if (!GetOrientation(pMap, Measure(pTrunk.GetPtr()), pLevel->GetPlayAreaSize(), &o))
        {
            return false;
        }
        // Each tree is turned 10 degrees further than the previous one.
        o.SetYRot(static_cast<float>(i * 10));
        pLeaves->SetOrientation(o);
        pCrowns->AddSolid(pLeaves);
        pTrunk->SetOrientation(o);
        Matrix m;
        m.identity();
        o.TransformMatrix(&m);
        pTrunk->StoreHeights(m);
        pScene->AddComponent(pTrunk);
    }
    // This line is reached only when every tree has a spot; if a placement fails, the trunks
    // already added stay in the scene but the crowns are never added.
    pLevel->AddGameObject(pCrowns);
    Matrix identity;
    identity.identity();
    // The bounding sphere is rebuilt once, after all trunks are in.
    pScene->CreateBoundingSphere(identity);
    return true;
}

} // namespace Trevalder
