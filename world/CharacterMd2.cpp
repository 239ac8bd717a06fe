/*
 * Runs an MD2 character's animation: Recalculate gathers frame time and steps m_frame,
 * EndAnimation picks what plays after the last frame, and Draw gives the mesh the current
 * animation, frame and blend fraction. The action number in m_currentAction is the shared state,
 * and CurrentAnimation clamps it into the mesh's animation table before each use. Load finds the
 * mesh in the character library by name, so the library's mesh section must already be read.
 */
#include "world/CharacterMd2.h"

#include "engine/EngineConfig.h"
#include "foundation/File.h"
#include "world/CharacterManager.h"

#include <algorithm>

namespace Trevalder
{

namespace
{
// A new frame once more than this many seconds have gathered.
const float FRAME_SECONDS = 0.1f;
} // namespace

// Frames count from 1.
CharacterMd2::CharacterMd2() : m_frame(1), m_frameTime(0)
{
    m_actionName = Md2Model::GetAnimationName(Md2Model::STAND);
}

bool CharacterMd2::Load(File* pFile)
{
    std::string meshName;
    if (!pFile->ExpectDataLine(&meshName, "Expected MD2 mesh name."))
    {
        return false;
    }
    m_pMesh = CharacterManager::Instance()->GetMd2Mesh(meshName);
    if (!m_pMesh)
    {
        pFile->ReportError("Bad mesh name for MD2 character.");
        return false;
    }
    return true;
}

void CharacterMd2::Draw()
{
    BindSkin();
    if (!m_pMesh)
    {
        return;
    }
    // The blend fraction is the gathered time times ten, since a frame lasts a tenth of a second:
    // 0.05 s gives 0.5, and 0.1 s or more gives 1.
    float t = IsFrozen() ? 0 : std::min(m_frameTime * 10.0f, 1.0f);
    m_pMesh->Draw(CurrentAnimation(), m_frame, t);
}

void CharacterMd2::Recalculate()
{
    if (IsFrozen())
    {
        return;
    }
    m_frameTime += FrameStep();
    // With 0.03 s steps, the gathered time goes 0.03, 0.06, 0.09, 0.12, so the frame advances on
    // the fourth step.
    if (m_frameTime <= FRAME_SECONDS)
    {
        return;
    }
    // The surplus is dropped: at most one frame a call.
    m_frameTime = 0;
    ++m_frame;
    // Frames run from 1 to the animation size inclusive; one past that, or having no mesh, ends
    // the animation.
    if (m_pMesh && m_frame <= m_pMesh->GetAnimationSize(CurrentAnimation()))
    {
        return;
    }
    EndAnimation();
}

void CharacterMd2::EndAnimation()
{
    // Every branch starts from frame 1 except the death hold, which overwrites it.
    m_frame = 1;
    int next = 0;
    if (PopQueuedAction(&next))
    {
        SetAction(next);
    }
    else if (CurrentActionRepeats())
    {
        // A repeating action just restarts at frame 1, unless the character is falling.
        if (IsFalling())
        {
            SetActionJump();
        }
    }
    else if (Md2Model::GetIsDeathAnimation(CurrentAnimation()))
    {
        // Setting the frame to the size holds it there: the next Recalculate steps one past the
        // size and lands here again. An empty animation still gets frame 1.
        m_frame = m_pMesh ? std::max(1, m_pMesh->GetAnimationSize(CurrentAnimation())) : 1;
    }
    else if (IsFalling())
    {
        SetActionJump();
    }
    else
    {
        SetActionIdle();
    }
}

bool CharacterMd2::CurrentActionRepeats() const
{
    return Md2Model::GetDoesActionRepeat(CurrentAnimation());
}

bool CharacterMd2::SetAction(int action)
{
    // The early return keeps a repeated request from rewinding the animation to frame 1.
    if (action == m_currentAction)
    {
        return true;
    }
    m_frame = 1;
    m_currentAction = action;
    m_actionName = Md2Model::GetAnimationName(CurrentAnimation());
    return true;
}

void CharacterMd2::ResetForClone()
{
    m_currentAction = Md2Model::STAND;
    m_actionName = Md2Model::GetAnimationName(Md2Model::STAND);
    m_frame = 1;
    m_frameTime = 0;
    SetFalling(false);
}

Md2Model::Animation CharacterMd2::CurrentAnimation() const
{
    // A queued number outside the table plays as stand, as the mesh would
    // draw it.
    if (m_currentAction < 0 || m_currentAction >= Md2Model::NUM_ANIMATIONS)
    {
        return Md2Model::STAND;
    }
    return static_cast<Md2Model::Animation>(m_currentAction);
}

} // namespace Trevalder
