/*
 * Loads a shed from its level record and draws its shadow from its solid's position.
 */
#include "game/Shed.h"

#include "foundation/File.h"
#include "scene/Shadow.h"
#include "world/GameObjectFactory.h"

namespace Trevalder
{

// Hand-made level files name a shed "shed" (world/GameObjectFactory.h).
const bool s_typeRegistered = GameObjectFactory::RegisterType<Shed>("shed");

bool Shed::Load(File* pFile)
{
    std::string name;
    if (!pFile->ExpectDataLine(&name, "Expected Shed name."))
    {
        return false;
    }
    // The solid carries the shed's orientation, so it must exist before the orientation record is
    // read into it.
    m_pSolid = SolidComponent::LoadSolid(name);
    if (!m_pSolid)
    {
        pFile->ReportError("Failed to load Shed Solid.");
        return false;
    }
    if (!m_pSolid->GetOrientation()->Load(pFile))
    {
        pFile->ReportError("Failed to load Shed orientation.");
        return false;
    }
    float size = 0;
    if (!pFile->ExpectFloat(&size, "Expected shadow size."))
    {
        return false;
    }
    SetShadowSize(size);
    return true;
}

void Shed::DrawShadow() const
{
    // A shed without a solid or without a shadow draws no shadow.
    if (!m_pSolid || !m_pShadow)
    {
        return;
    }
    const Orientation& o = *m_pSolid->GetOrientation();
    // Uses the position in the solid's orientation, which Load filled from the record.
    m_pShadow->Draw(o.x, o.y, o.z, GetShadowSize(), m_heightServer);
}

} // namespace Trevalder
