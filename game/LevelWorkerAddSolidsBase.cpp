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
    int count = 0;
    if (!pFile->ExpectInteger(&count, "Expected number of solids."))
    {
        return false;
    }
    for (int i = 0; i < count; ++i)
    {
        std::string name;
        if (!pFile->ExpectDataLine(&name, "Expected solid name."))
        {
            return false;
        }
        if (!SolidComponent::LoadSolid(name))
        {
            pFile->ReportError("Bad solid name: " + name);
            return false;
        }
        pNames->push_back(name);
    }
    return true;
}

bool LevelWorkerAddSolidsBase::CheckAboveFloor(File* pFile, const std::string& name)
{
    SharedPtr<SolidComponent> pSolid = SolidComponent::LoadSolid(name);
    // An empty grid answers for its floor cells alone; a spot moves the box
    // across, never up or down.
    CubeMap empty;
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
