#include "scene/SolidComponent.h"

#include "foundation/MgcVertex.h"
#include "foundation/ReportError.h"
#include "scene/CompositeFactory.h"

namespace Trevalder
{

SharedPtr<SolidComponent> SolidComponent::LoadSolid(const std::string& fileName)
{
    SharedPtr<SolidComponent> node = CompositeFactory::Instance()->Create(fileName);
    if (!node)
    {
        ReportError("Bad component type: " + fileName);
        return SharedPtr<SolidComponent>();
    }
    if (!node->Load(fileName))
    {
        ReportError("Failed to load component: " + fileName);
        return SharedPtr<SolidComponent>();
    }
    return node;
}

bool SolidComponent::LineIntersects(const VertexBase& from, const VertexBase& to, float radius) const
{
    Mgc::Segment3 segment(ToMgc(from), ToMgc(to) - ToMgc(from));
    return LineIntersects(segment, radius);
}

void SolidComponent::Orientate() const
{
    m_orientation.Draw();
}

bool SolidComponent::LoadOrientation(File* pFile)
{
    return m_orientation.Load(pFile);
}

} // namespace Trevalder
