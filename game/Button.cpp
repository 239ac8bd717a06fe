/*
 * A switch that animates between two orientation poses. Set begins a one-second move, stores the
 * state, and sends the message list when setting. Update either holds the pose or interpolates
 * along the move using m_travel.
 */
#include "game/Button.h"

#include "engine/EngineConfig.h"
#include "foundation/File.h"

namespace Trevalder
{

bool Button::Load(File* pFile)
{
    std::string name;
    if (!pFile->ExpectDataLine(&name, "Expected solid name."))
    {
        return false;
    }
    SharedPtr<SolidComponent> pSolid = SolidComponent::LoadSolid(name);
    if (!pSolid)
    {
        pFile->ReportError("Bad solid name.");
        return false;
    }
    SetSolid(pSolid);
    if (!m_setPose.Load(pFile))
    {
        pFile->ReportError("Failed to load set position.");
        return false;
    }
    if (!m_unsetPose.Load(pFile))
    {
        pFile->ReportError("Failed to load un-set position.");
        return false;
    }
    if (!m_messages.Load(pFile, GetId()))
    {
        pFile->ReportError("Failed to load button messages.");
        return false;
    }
    // After loading, the button rests at its un-set pose.
    SetOrientation(m_unsetPose);
    return true;
}

void Button::Set(bool set)
{
    if (m_moving)
    {
        return;
    }
    m_moving = true;
    m_travel = 0;
    // Stored as a plain recipient stores it: SetState would come back here.
    MessageRecipient::SetState(set ? SET : UNSET);
    if (set)
    {
        m_messages.SendMessages();
    }
}

void Button::SetState(State s)
{
    Set(s == SET);
}

void Button::Update()
{
    const bool set = GetState() == SET;
    if (!m_moving)
    {
        SetOrientation(set ? m_setPose : m_unsetPose);
        return;
    }
    // Travel is measured in seconds of frame step: a step of 0.25 finishes the move on the fourth
    // update.
    m_travel += FrameStep();
    if (m_travel >= 1)
    {
        m_travel = 1;
        m_moving = false;
    }
    // Each move interpolates from the opposite pose, so a move started mid-frame always begins at
    // a full pose.
    SetOrientation(set ? Interpolate(m_unsetPose, m_setPose, m_travel) : Interpolate(m_setPose, m_unsetPose, m_travel));
}

void Button::HandlePlayerCollision(CharacterGameObject* pPlayer)
{
    if (pPlayer && GetState() == UNSET)
    {
        Set(true);
    }
}

void Button::OnRoomEntry()
{
    // Clearing the flag first lets the unset go through even during a move.
    m_moving = false;
    Set(false);
}

} // namespace Trevalder
