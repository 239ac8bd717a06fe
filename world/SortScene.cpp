/*
 * Builds a translucent scene that draws its solids back to front. Each loaded solid is split into
 * pieces, one per leaf, and each piece is a fresh chain of copies of the composites above that
 * leaf. AddSolid also bakes the solid's triangles into a collision volume, keeps a mesh shell for
 * each piece and grows the scene's sphere over the pieces. Every draw first re-sorts the pieces by
 * their x-z distance from the camera, farthest first. It then skips any piece whose shell the
 * current view eye reaches.
 */
#include "world/SortScene.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "foundation/File.h"
#include "foundation/Matrix.h"
#include "scene/AttribDecorator.h"
#include "scene/SolidComposite.h"
#include "scene/ViewEye.h"

#include <algorithm>
#include <string>

namespace Trevalder
{

namespace
{
Matrix Identity()
{
    Matrix m;
    m.identity();
    return m;
}

// The radius around the origin within which a solid's triangles go into the
// collision volume: the whole of any level.
const float WHOLE_LEVEL = 1000;
} // namespace

// Only x and z count, so height never changes the drawing order; for example, (0,5,0) and (3,0,4)
// give 9 + 16 = 25.
float DistanceSquared(const VertexBase& a, const VertexBase& b)
{
    float dx = a.x - b.x;
    float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

void AddSolidToVector(SharedPtr<SolidComponent> pSolid, SortScene::Pieces* pPieces)
{
    // A solid that is not a composite is already one piece and goes in whole, uncopied.
    if (!dynamic_cast<SolidComposite*>(pSolid.GetPtr()))
    {
        pPieces->push_back(pSolid);
        return;
    }
    // Starts with an empty chain; each composite on the way down adds itself.
    AddCompositeToVector(pSolid, pPieces, std::vector<SolidComponent*>());
}

// The chain is taken by value, so each branch extends its own copy and siblings never see each
// other's ancestors.
void AddCompositeToVector(SharedPtr<SolidComponent> pComposite, SortScene::Pieces* pPieces,
                          std::vector<SolidComponent*> chain)
{
    chain.push_back(pComposite.GetPtr());
    SolidComposite* pParent = static_cast<SolidComposite*>(pComposite.GetPtr());
    for (int i = 0; i < pParent->GetNumChildren(); ++i)
    {
        SharedPtr<SolidComponent> pChild = pParent->GetChild(i);
        if (!pChild)
        {
            continue;
        }
        // Nested composites recurse; anything else is a leaf that becomes a piece of its own.
        if (dynamic_cast<SolidComposite*>(pChild.GetPtr()))
        {
            AddCompositeToVector(pChild, pPieces, chain);
        }
        else
        {
            AddNonCompositeToVector(pChild, pPieces, chain);
        }
    }
}

void AddNonCompositeToVector(SharedPtr<SolidComponent> pLeaf, SortScene::Pieces* pPieces,
                             const std::vector<SolidComponent*>& chain)
{
    // Each piece gets its own root, so it can be placed, bounded and sorted apart from the others.
    SolidComposite* pRoot = new SolidComposite;
    SharedPtr<SolidComponent> piece(pRoot);
    SolidComposite* pParent = pRoot;
    for (SolidComponent* pNode : chain)
    {
        SolidComposite* pCopy = 0;
        // A decorator is rebuilt with a clone of its attribute, so the piece keeps that drawing
        // state; a plain composite becomes an empty composite.
        AttribDecorator* pDecorator = dynamic_cast<AttribDecorator*>(pNode);
        if (pDecorator)
        {
            AttribDecorator* pNewDecorator = new AttribDecorator;
            if (pDecorator->GetAttrib())
            {
                pNewDecorator->SetAttrib(pDecorator->GetAttrib()->Clone());
            }
            pCopy = pNewDecorator;
        }
        else
        {
            pCopy = new SolidComposite;
        }
        *pCopy->GetOrientation() = *pNode->GetOrientation();
        // Only the node's orientation is carried over; its other children stay out of this piece.
        pParent->AddComponent(SharedPtr<SolidComponent>(pCopy));
        pParent = pCopy;
    }
    // The leaf itself is shared with the loaded solid, not copied.
    pParent->AddComponent(pLeaf);
    Matrix identity = Identity();
    // Computed at the identity after the whole chain is built, so the sphere and heights include
    // every copied transform.
    piece->CreateBoundingSphere(identity);
    piece->StoreHeights(identity);
    pPieces->push_back(piece);
}

bool SortScene::SceneSorter::operator()(const SharedPtr<SolidComponent>& a,
                                        const SharedPtr<SolidComponent>& b) const
{
    // Greater-than puts the farthest pieces first, so nearer translucent pieces are drawn over
    // them. Each piece must already have a bounding sphere.
    return DistanceSquared(m_camera, a->GetBoundingSphere()->GetCentre()) >
           DistanceSquared(m_camera, b->GetBoundingSphere()->GetCentre());
}

SortScene::SortScene()
{
    m_translucent = true;
}

void SortScene::AddSolid(SharedPtr<SolidComponent> pSolid)
{
    Matrix identity = Identity();
    pSolid->CreateBoundingSphere(identity);

    Matrix placed = Identity();
    pSolid->GetOrientation()->TransformMatrix(&placed);
    pSolid->StoreHeights(placed);
    // The collision volume takes the solid's triangles at its own placement, from within
    // WHOLE_LEVEL of the origin.
    pSolid->AddHeights(&m_collisionVol, BoundingSphere(VertexBase(0, 0, 0), WHOLE_LEVEL));

    // The scene's sphere encloses the pieces, which carry every transform
    // above their leaves, the solid's own placement included.  (The solid's
    // sphere from the identity leaves that placement out, and the empty
    // sphere the scene starts with is no sphere to enclose.)
    size_t first = m_pieces.size();
    AddSolidToVector(pSolid, &m_pieces);
    for (size_t i = first; i < m_pieces.size(); ++i)
    {
        // The piece's meshes are shared with others: placed afresh here,
        // where the sphere was made, and their surface kept.
        m_pieces[i]->RecalculateAbsoluteCoords(identity);
        // One shell per piece, keyed by the piece's pointer, which IsReached looks up.
        MeshShell shell;
        shell.AddSolid(m_pieces[i].GetPtr());
        m_shells[m_pieces[i].GetPtr()] = shell;

        const BoundingSphere& sphere = *m_pieces[i]->GetBoundingSphere();
        // For example, the first piece's sphere becomes the scene's sphere, and each later sphere
        // widens it.
        if (m_sphere.GetRadius() == 0)
        {
            m_sphere = sphere;
        }
        else
        {
            m_sphere += sphere;
        }
    }
}

void SortScene::Resort()
{
    SharedPtr<Camera> pCamera = Engine::Instance()->GetCamera();
    // Without a camera the previous order stays.
    if (!pCamera)
    {
        return;
    }
    VertexBase camera = pCamera->GetOrientation()->GetVertex();
    // The last order is kept while the camera stays put, which spares a sort on still frames.
    if (camera == m_lastCamera)
    {
        return;
    }
    std::sort(m_pieces.begin(), m_pieces.end(), SceneSorter(camera));
    m_lastCamera = camera;
}

bool SortScene::IsReached(const SolidComponent* pPiece, const ViewEye& eye) const
{
    auto found = m_shells.find(pPiece);
    // A piece without a shell counts as not reached and is drawn.
    return found != m_shells.end() && found->second.Reaches(eye.GetPosition(), eye.GetReach());
}

void SortScene::Draw()
{
    Resort();
    ViewEye eye;
    // When the eye cannot be read, every piece is drawn.
    bool eyeKnown = eye.ReadCurrent();
    for (const SharedPtr<SolidComponent>& piece : m_pieces)
    {
        if (!eyeKnown || !IsReached(piece.GetPtr(), eye))
        {
            piece->Draw();
        }
    }
}

void SortScene::CullDraw(Frustum* pFrustum)
{
    Resort();
    ViewEye eye;
    bool eyeKnown = eye.ReadCurrent();
    for (const SharedPtr<SolidComponent>& piece : m_pieces)
    {
        if (!eyeKnown || !IsReached(piece.GetPtr(), eye))
        {
            piece->CullDraw(*pFrustum);
        }
    }
}

bool SortScene::Load(File* pFile)
{
    int count = 0;
    if (!pFile->ExpectInteger(&count, "Expected number of solids."))
    {
        return false;
    }
    // Solids are added in file order; the first bad name ends the load and keeps the solids added
    // before it.
    for (int i = 0; i < count; ++i)
    {
        std::string name;
        if (!pFile->ExpectDataLine(&name, "Expected solid name."))
        {
            return false;
        }
        SharedPtr<SolidComponent> pSolid = SolidComponent::LoadSolid(name);
        if (!pSolid)
        {
            pFile->ReportError("Bad solid name in sortscene list.");
            return false;
        }
        AddSolid(pSolid);
    }
    return true;
}

} // namespace Trevalder
