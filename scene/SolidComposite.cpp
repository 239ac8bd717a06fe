/*
 * Passes every node operation on to the children in order. Drawing wraps each child in a matrix
 * push and pop around its orientation. The world-frame passes give each child ChildMatrix(m,
 * child). Queries read the sphere that the last CreateBoundingSphere stored, so that pass must
 * have run for them to mean anything. Load builds the children through LoadSolid and then replaces
 * each child's orientation with the one in the composite file.
 */
#include "scene/SolidComposite.h"

#include "engine/EngineConfig.h"
#include "foundation/File.h"
#include "foundation/Matrix.h"
#include "scene/BoundingBox.h"
#include "scene/Frustum.h"

#include <GL/gl.h>

namespace Trevalder
{

SharedPtr<SolidComponent> SolidComposite::Clone() const
{
    SolidComposite* pCopy = new SolidComposite;
    // The copy is owned by result before any child is cloned, so it has an owner throughout
    // CloneInto.
    SharedPtr<SolidComponent> result(pCopy);
    CloneInto(pCopy);
    return result;
}

void SolidComposite::CloneInto(SolidComposite* pCopy) const
{
    pCopy->m_orientation = m_orientation;
    pCopy->m_boundingSphere = m_boundingSphere;
    for (const SharedPtr<SolidComponent>& child : m_children)
    {
        // A null child stays null in the copy, which keeps GetChild(i) pointing at matching
        // positions in both nodes.
        pCopy->m_children.push_back(child ? child->Clone() : child);
    }
}

Matrix SolidComposite::ChildMatrix(const Matrix& m, const SolidComponent& child)
{
    Matrix childMatrix = m;
    // Only the copy is changed; m is left as it was, so each sibling starts from the parent's
    // matrix.
    child.GetOrientation()->TransformMatrix(&childMatrix);
    return childMatrix;
}

void SolidComposite::Draw()
{
    for (const SharedPtr<SolidComponent>& child : m_children)
    {
        if (child)
        {
            // Push and pop keep one child's orientation from carrying over into the next sibling's
            // frame.
            glPushMatrix();
            child->Orientate();
            child->Draw();
            glPopMatrix();
        }
    }
}

int SolidComposite::CullDraw(const Frustum& frustum)
{
    // A sphere outside the frustum skips the whole subtree, which counts as 0 polygons drawn.
    if (!frustum.Contains(*GetBoundingSphere()))
    {
        return 0;
    }
    int drawn = 0;
    for (const SharedPtr<SolidComponent>& child : m_children)
    {
        if (child)
        {
            glPushMatrix();
            child->Orientate();
            drawn += child->CullDraw(frustum);
            glPopMatrix();
        }
    }
    return drawn;
}

bool SolidComposite::Load(const std::string& fileName)
{
    File file(true, true);
    if (!file.OpenRead(fileName))
    {
        file.ReportError("Couldn't open file.");
        return false;
    }
    int count = 0;
    // A count of 0 or less skips the loop and loads an empty composite successfully.
    if (!file.ExpectInteger(&count, "Expected number of components."))
    {
        return false;
    }
    for (int i = 0; i < count; ++i)
    {
        std::string name;
        if (!file.ExpectDataLine(&name, "Expected component name."))
        {
            return false;
        }
        // This is a nested LoadSolid, so the self-reference check covers chains of composite
        // files.
        SharedPtr<SolidComponent> child = SolidComponent::LoadSolid(name);
        if (!child)
        {
            file.ReportError("Failed to load composite: " + name);
            return false;
        }
        // The child's own loader has already run, so this record overrides any orientation that
        // loader set.
        if (!child->LoadOrientation(&file))
        {
            file.ReportError("Failed to load orientation.");
            return false;
        }
        // A failure on a later child returns false, but the children added before it stay in this
        // node.
        AddComponent(child);
    }
    return true;
}

int SolidComposite::GetNumberOfPolygons() const
{
    int sum = 0;
    for (const SharedPtr<SolidComponent>& child : m_children)
    {
        if (child)
        {
            sum += child->GetNumberOfPolygons();
        }
    }
    return sum;
}

void SolidComposite::Update()
{
    for (const SharedPtr<SolidComponent>& child : m_children)
    {
        if (child)
        {
            child->Update();
        }
    }
}

void SolidComposite::StoreHeights(const Matrix& m)
{
    for (const SharedPtr<SolidComponent>& child : m_children)
    {
        if (child)
        {
            // StoreHeights has no sphere test: every child is reached, and each one gets its own
            // frame.
            child->StoreHeights(ChildMatrix(m, *child));
        }
    }
}

void SolidComposite::AddHeights(HeightServer* pHeightServer, const BoundingSphere& sphere)
{
    // The height gathering runs only where this subtree's sphere meets the query sphere.
    if (!GetBoundingSphere()->Intersects(sphere))
    {
        return;
    }
    for (const SharedPtr<SolidComponent>& child : m_children)
    {
        if (child)
        {
            child->AddHeights(pHeightServer, sphere);
        }
    }
}

void SolidComposite::RecalculateAbsoluteCoords(const Matrix& m)
{
    for (const SharedPtr<SolidComponent>& child : m_children)
    {
        if (child)
        {
            child->RecalculateAbsoluteCoords(ChildMatrix(m, *child));
        }
    }
}

void SolidComposite::CreateBoundingSphere(const Matrix& m)
{
    bool first = true;
    for (const SharedPtr<SolidComponent>& child : m_children)
    {
        if (!child)
        {
            continue;
        }
        // The child's sphere is built in world coordinates before it is read. For children A,
        // null, B: A's sphere is copied, the null child is skipped, and B's sphere is merged in
        // with +=.
        child->CreateBoundingSphere(ChildMatrix(m, *child));
        const BoundingSphere& childSphere = *child->GetBoundingSphere();
        if (first)
        {
            m_boundingSphere = childSphere;
            first = false;
        }
        else
        {
            m_boundingSphere += childSphere;
        }
    }
}

void SolidComposite::DrawSphere()
{
    // Children's spheres are drawn only when the setting is exactly "y"; this node's own sphere is
    // always drawn, after theirs.
    if (ConfigValue("recursespheres") == "y")
    {
        for (const SharedPtr<SolidComponent>& child : m_children)
        {
            if (child)
            {
                child->DrawSphere();
            }
        }
    }
    GetBoundingSphere()->Draw();
}

bool SolidComposite::LineIntersects(const Mgc::Segment3& segment, float radius) const
{
    if (!m_boundingSphere.Intersects(segment, radius))
    {
        return false;
    }
    for (const SharedPtr<SolidComponent>& child : m_children)
    {
        // Stops at the first child that is hit; the later children are not tested.
        if (child && child->LineIntersects(segment, radius))
        {
            return true;
        }
    }
    return false;
}

void SolidComposite::AddVisibilityPoint(VisibilityGraph* pGraph) const
{
    for (const SharedPtr<SolidComponent>& child : m_children)
    {
        if (child)
        {
            child->AddVisibilityPoint(pGraph);
        }
    }
}

bool SolidComposite::BoxIntersects(const BoundingBox& box) const
{
    if (!box.Intersects(m_boundingSphere))
    {
        return false;
    }
    for (const SharedPtr<SolidComponent>& child : m_children)
    {
        if (child && child->BoxIntersects(box))
        {
            return true;
        }
    }
    return false;
}

bool SolidComposite::DeleteComponent(SolidComponent* pChild)
{
    for (std::vector<SharedPtr<SolidComponent> >::iterator it = m_children.begin();
         it != m_children.end(); ++it)
    {
        // Matches on node identity, not equality. The loop returns straight after erase because
        // erase invalidates it.
        if (it->GetPtr() == pChild)
        {
            m_children.erase(it);
            return true;
        }
    }
    return false;
}

} // namespace Trevalder
