/*
 * Loads, clones and draws the single-attribute decorator. Load reads the keyword, builds the
 * attribute with CreateAttrib, lets it read its own data from the same file, then loads and adds
 * the child. Draw and CullDraw wrap the composite's drawing in the attribute's Draw and Restore.
 */
#include "scene/AttribDecorator.h"

#include "foundation/File.h"

namespace Trevalder
{

SharedPtr<SolidComponent> AttribDecorator::Clone() const
{
    AttribDecorator* pCopy = new AttribDecorator;
    // The copy is owned by the shared pointer before CloneInto runs; a source without an attribute
    // gives a copy without one.
    SharedPtr<SolidComponent> result(pCopy);
    CloneInto(pCopy);
    if (m_pAttrib)
    {
        pCopy->m_pAttrib = m_pAttrib->Clone();
    }
    pCopy->m_attribName = m_attribName;
    return result;
}

// A decorator without an attribute (never loaded) draws its child plainly.
void AttribDecorator::Draw()
{
    if (m_pAttrib)
    {
        m_pAttrib->Draw();
    }
    SolidComposite::Draw();
    if (m_pAttrib)
    {
        m_pAttrib->Restore();
    }
}

int AttribDecorator::CullDraw(const Frustum& frustum)
{
    if (m_pAttrib)
    {
        m_pAttrib->Draw();
    }
    // The composite's count is returned unchanged; the attribute adds nothing to it.
    int drawn = SolidComposite::CullDraw(frustum);
    if (m_pAttrib)
    {
        m_pAttrib->Restore();
    }
    return drawn;
}

bool AttribDecorator::Load(const std::string& fileName)
{
    File file(true, true);
    if (!file.OpenRead(fileName))
    {
        file.ReportError("Couldn't open file.");
        return false;
    }
    if (!file.ExpectDataLine(&m_attribName, "Expected attribute name."))
    {
        return false;
    }
    m_pAttrib = CreateAttrib(m_attribName);
    if (!m_pAttrib)
    {
        file.ReportError("Bad attribute name.");
        return false;
    }
    // The attribute reads from the current file position, so its data must follow the keyword line
    // directly; on failure the created attribute stays set although Load returns false.
    if (!m_pAttrib->Load(&file))
    {
        file.ReportError("Failed to load attribute.");
        return false;
    }
    std::string childName;
    if (!file.ExpectDataLine(&childName, "Expected composite name."))
    {
        return false;
    }
    SharedPtr<SolidComponent> child = LoadSolid(childName);
    if (!child)
    {
        file.ReportError("Failed to load composite.");
        return false;
    }
    AddComponent(child);
    return true;
}

SharedPtr<Attrib> AttribDecorator::CreateAttrib(const std::string& keyword)
{
    // Compares the whole keyword, case included, with each class's TypeName in turn.
    if (keyword == DepthAttrib::TypeName)
    {
        return new DepthAttrib;
    }
    if (keyword == LightAttrib::TypeName)
    {
        return new LightAttrib;
    }
    if (keyword == ColourAttrib::TypeName)
    {
        return new ColourAttrib;
    }
    if (keyword == BlendAttrib::TypeName)
    {
        return new BlendAttrib;
    }
    if (keyword == TextureRotateAttrib::TypeName)
    {
        return new TextureRotateAttrib;
    }
    if (keyword == TextureScrollAttrib::TypeName)
    {
        return new TextureScrollAttrib;
    }
    if (keyword == TextureMethodAttrib::TypeName)
    {
        return new TextureMethodAttrib;
    }
    return SharedPtr<Attrib>();
}

void AttribDecorator::SetAttrib(SharedPtr<Attrib> pAttrib)
{
    m_pAttrib = pAttrib;
    // Clearing with null also clears the keyword to an empty string.
    m_attribName = pAttrib ? pAttrib->GetTypeName() : "";
}

} // namespace Trevalder
