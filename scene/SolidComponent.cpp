/*
 * Turns a scene file name into a loaded node, refusing a file that is already being loaded further
 * up the same chain, and gives every node a segment test by endpoints plus drawing and reading of
 * its orientation.
 */
#include "scene/SolidComponent.h"

#include "foundation/MgcVertex.h"
#include "foundation/ReportError.h"
#include "scene/CompositeFactory.h"

#include <algorithm>
#include <vector>

namespace Trevalder
{

namespace
{
// The scene files being loaded, outermost first: a file that names itself,
// directly or through others, would otherwise recurse without end.
std::vector<std::string> s_loading;
} // namespace

SharedPtr<SolidComponent> SolidComponent::LoadSolid(const std::string& fileName)
{
    SharedPtr<SolidComponent> node = CompositeFactory::Instance()->Create(fileName);
    if (!node)
    {
        ReportError("Bad component type: " + fileName);
        return SharedPtr<SolidComponent>();
    }
    // The factory has already built a node at this point; on a repeat it is dropped. Nested
    // LoadSolid calls happen inside node->Load, so this list holds exactly the chain of files
    // still open above this one.
    if (std::find(s_loading.begin(), s_loading.end(), fileName) != s_loading.end())
    {
        ReportError("Scene file contains itself: " + fileName);
        return SharedPtr<SolidComponent>();
    }
    s_loading.push_back(fileName);
    bool loaded = node->Load(fileName);
    // Popped whether or not the load worked, so a failed child leaves the chain as its parent had
    // it.
    s_loading.pop_back();
    if (!loaded)
    {
        ReportError("Failed to load component: " + fileName);
        return SharedPtr<SolidComponent>();
    }
    return node;
}

bool SolidComponent::LineIntersects(const VertexBase& from, const VertexBase& to, float radius) const
{
    // The segment is given its start and the offset to - from, so from equal to to makes a segment
    // of no length.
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
