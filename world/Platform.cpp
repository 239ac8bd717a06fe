/*
 * Drives a platform from its moving solid. Load reads the solid and the start flag. Update
 * advances the solid in moving states and records this frame's change of orientation. FollowPose
 * rebuilds the bounding sphere and the height server after each change of pose. SetState rewinds
 * the motion function before passing the state on, so a reset both returns the solid to its start
 * and may turn into MOVING. The live count lets callers skip looking for platforms when none
 * exist.
 */
#include "world/Platform.h"

#include "foundation/File.h"
#include "foundation/Matrix.h"
#include "world/CharacterGameObject.h"
#include "world/Function.h"

#include <GL/gl.h>

namespace Trevalder
{

// Each constructor raises it and each destructor lowers it, so it counts the platforms alive now.
int Platform::s_count = 0;

namespace
{
// The surface takes every triangle of the solid within this distance of the
// origin: the whole play area and more.
const float SURFACE_REACH = 1000.0f;

Matrix Identity()
{
    Matrix m;
    m.identity();
    return m;
}
} // namespace

Platform::Platform() : m_staysStill(true)
{
    ++s_count;
}

Platform::~Platform()
{
    --s_count;
}

bool Platform::Load(File* pFile)
{
    std::string name;
    if (!pFile->ExpectDataLine(&name, "Expected Solid name."))
    {
        return false;
    }
    // LoadSolid may give null or a solid of another kind; the dynamic_cast turns both into the
    // same "wrong type" report.
    SharedPtr<SolidComponent> pSolid = SolidComponent::LoadSolid(name);
    MovingSolid* pMoving = dynamic_cast<MovingSolid*>(pSolid.GetPtr());
    if (!pMoving)
    {
        pFile->ReportError("Moving solid is wrong type.");
        return false;
    }
    m_pMovingSolid = pMoving;
    int initialState = 0;
    if (!pFile->ExpectInteger(&initialState, "Expected initial platform state."))
    {
        return false;
    }
    // Only 0 keeps the platform still: for example, a record value of 3 leaves m_staysStill false,
    // so a later SetState(UNKNOWN) becomes MOVING.
    m_staysStill = initialState == 0;
    // Places the sphere and surface at the solid's initial pose, so they are valid before the
    // first Update.
    FollowPose();
    return true;
}

Function* Platform::GetFunction() const
{
    return m_pMovingSolid ? m_pMovingSolid->GetFunction().GetPtr() : 0;
}

void Platform::RestartMotion(State s)
{
    Function* pFunction = GetFunction();
    // Only MOVING and UNKNOWN rewind the clock; any other state leaves the motion where it is.
    if (!pFunction || (s != MOVING && s != UNKNOWN))
    {
        return;
    }
    pFunction->SetTime(0);
    // For the reset state the solid is updated once at time 0, which puts it at its start pose,
    // and the sphere and surface follow it there.
    if (s == UNKNOWN)
    {
        m_pMovingSolid->Update();
        FollowPose();
    }
}

void Platform::SetState(State s)
{
    // Without a motion function the state is not changed at all.
    if (!GetFunction())
    {
        return;
    }
    RestartMotion(s);
    // A reset becomes MOVING when the record asked for motion, so the platform starts moving
    // straight after it is put back.
    if (s == UNKNOWN && !m_staysStill)
    {
        s = MOVING;
    }
    VisibleGameObject::SetState(s);
}

void Platform::Draw()
{
    // Rebuilt on every draw because the solid moves; without a moving solid this does nothing.
    CreateBoundingSphere(Identity());
    if (!m_pMovingSolid)
    {
        return;
    }
    glPushMatrix();
    m_pMovingSolid->Draw();
    glPopMatrix();
}

const BoundingSphere* Platform::GetBoundingSphere() const
{
    return m_pMovingSolid ? m_pMovingSolid->GetBoundingSphere() : 0;
}

void Platform::CreateBoundingSphere(const Matrix& m)
{
    if (m_pMovingSolid)
    {
        m_pMovingSolid->CreateBoundingSphere(m);
    }
}

void Platform::Update()
{
    // Cleared first, so a platform that does not move this frame reports a zero delta and carries
    // no one.
    m_delta = Orientation();
    if (!m_pMovingSolid || GetState() == STATIONARY || GetState() == UNKNOWN)
    {
        return;
    }
    m_pMovingSolid->Update();
    // The delta is read after the solid's update, so it covers this frame's motion only;
    // FollowPose then moves the surface with the solid.
    m_pMovingSolid->GetOrientationDelta(&m_delta);
    FollowPose();
}

void Platform::HandlePlayerCollision(CharacterGameObject* pCharacter)
{
    if (pCharacter)
    {
        pCharacter->SetActivePlatform(this);
    }
}

void Platform::SetOrientation(const Orientation& o)
{
    if (m_pMovingSolid)
    {
        m_pMovingSolid->SetOrientation(o);
        // Only the sphere is rebuilt here; the height server keeps the old surface until
        // RefreshHeightServer runs.
        CreateBoundingSphere(Identity());
    }
}

Orientation* Platform::GetOrientation()
{
    return m_pMovingSolid ? m_pMovingSolid->GetOrientation() : 0;
}

void Platform::RefreshHeightServer()
{
    if (!m_pMovingSolid)
    {
        return;
    }
    // The inner solid's orientation places the triangles in the world. StoreHeights bakes them at
    // that placement. The server is then emptied and refilled with every triangle within
    // SURFACE_REACH of the origin.
    Matrix placed = Identity();
    m_pMovingSolid->GetInnerSolid()->GetOrientation()->TransformMatrix(&placed);
    m_pMovingSolid->StoreHeights(placed);
    m_heightServer.Clear();
    m_pMovingSolid->AddHeights(&m_heightServer, BoundingSphere(VertexBase(), SURFACE_REACH));
}

VertexBase Platform::GetRotationCentre() const
{
    // Without a moving solid the origin is returned.
    return m_pMovingSolid ? m_pMovingSolid->GetInnerSolid()->GetOrientation()->GetVertex() : VertexBase();
}

void Platform::FollowPose()
{
    CreateBoundingSphere(Identity());
    RefreshHeightServer();
}

} // namespace Trevalder
