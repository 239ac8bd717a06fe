/*
 * Loads, draws and resets a piece that can be carried. Load hands its work to LoadPiece, which
 * reads the solid name, loads the solid, then reads its orientation and keeps a copy as the start
 * orientation for Reset. While taken, the piece's own Draw and DrawShadow do nothing, and the
 * carrier draws the bare solid through DrawTaken.
 */
#include "world/Takeable.h"

#include "foundation/File.h"

namespace Trevalder
{

bool Takeable::Load(File* pFile)
{
    std::string name;
    return LoadPiece(pFile, &name);
}

bool Takeable::LoadPiece(File* pFile, std::string* pSolidName)
{
    std::string& name = *pSolidName;
    if (!pFile->ExpectDataLine(&name, "Expected Solid name."))
    {
        return false;
    }
    SharedPtr<SolidComponent> pSolid = SolidComponent::LoadSolid(name);
    if (!pSolid)
    {
        pFile->ReportError("Failed to load Takeable Solid.");
        return false;
    }
    // The solid is stored before the orientation is read, so a failed orientation read still
    // leaves the new solid in place.
    m_pSolid = pSolid;
    if (!m_pSolid->GetOrientation()->Load(pFile))
    {
        pFile->ReportError("Failed to load Takeable orientation.");
        return false;
    }
    m_startOrientation = *m_pSolid->GetOrientation();
    return true;
}

void Takeable::Draw()
{
    if (GetState() != TAKEN)
    {
        SolidGameObject::Draw();
    }
}

void Takeable::DrawShadow() const
{
    if (GetState() != TAKEN)
    {
        SolidGameObject::DrawShadow();
    }
}

// Returning null takes the piece out of collisions while it is carried or out of play.
const HeightServer* Takeable::GetCollisionVol() const
{
    if (GetState() == TAKEN || GetState() == OUT_OF_PLAY)
    {
        return 0;
    }
    return SolidGameObject::GetCollisionVol();
}

void Takeable::Reset()
{
    SetOrientation(m_startOrientation);
}

void Takeable::DrawTaken()
{
    if (m_pSolid)
    {
        m_pSolid->Draw();
    }
}

} // namespace Trevalder
