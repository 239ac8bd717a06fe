/*
 * Shared loading and checks for the workers that place listed solids. LoadList reads a name list
 * through ReadNames and tests each name by loading it; Load fills m_names this way.
 * CheckAboveFloor tests a solid's measured box against an empty CubeMap, and Measure gives the box
 * that GetOrientation reserves.
 */
#include "game/LevelWorkerAddSolidsBase.h"

#include "foundation/File.h"
#include "scene/BoundingBox.h"
#include "world/CubeMap.h"

namespace Trevalder
{

bool LevelWorkerAddSolidsBase::Load(File* pFile)
{
    return LoadList(pFile, &m_names);
}

bool LevelWorkerAddSolidsBase::LoadList(File* pFile, std::vector<std::string>* pNames)
{
    // The solid is loaded only to test the name; the loaded copy is discarded.
    auto loads = [pFile](const std::string& name) {
        if (!SolidComponent::LoadSolid(name))
        {
            pFile->ReportError("Bad solid name: " + name);
            return false;
        }
        return true;
    };
    return ReadNames(pFile, "Expected number of solids.", "Expected solid name.", loads, pNames);
}

bool LevelWorkerAddSolidsBase::CheckAllAboveFloor(File* pFile, const std::vector<std::string>& names)
{
    for (const std::string& name : names)
    {
        if (!CheckAboveFloor(pFile, name))
        {
            return false;
        }
    }
    return true;
}

bool LevelWorkerAddSolidsBase::CheckAboveFloor(File* pFile, const std::string& name)
{
    SharedPtr<SolidComponent> pSolid = SolidComponent::LoadSolid(name);
    // An empty grid answers for its floor cells alone; a spot moves the box
    // across, never up or down.
    CubeMap empty;
    // A name that does not load passes this check; LoadList is where bad names are refused.
    if (pSolid && empty.Intersects(Measure(pSolid.GetPtr())))
    {
        pFile->ReportError("Solid reaches into the floor: " + name);
        return false;
    }
    return true;
}

BoundingBox LevelWorkerAddSolidsBase::Measure(SolidComponent* pSolid)
{
    BoundingBox box;
    box.SetFromSolid(pSolid);
    return box;
}

} // namespace Trevalder
