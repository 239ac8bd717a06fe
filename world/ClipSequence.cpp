/*
 * Plays a cut scene as a list of clips read from its file, one after another. Draw advances the
 * current clip's time, then asks IsFinished, which starts the next clip once the current one is no
 * longer active; when the last clip goes inactive, the finished flag is set. Start must follow
 * Load so that the first clip is rewound. Pad input and overlays go to whichever clip is current.
 */
#include "world/ClipSequence.h"

#include "engine/Engine.h"
#include "foundation/File.h"
#include "world/ClipFactory.h"

#include <string>

namespace Trevalder
{

ClipSequence::ClipSequence() : m_current(0), m_finished(false)
{
}

ClipSequence::~ClipSequence()
{
}

bool ClipSequence::Load(File* pFile)
{
    // Emptied first; on failure, the clips read before the error stay.
    Clear();
    std::string song;
    int count = 0;
    if (!pFile->ExpectDataLine(&song, "Expected MIDI filename.") ||
        !pFile->ExpectInteger(&count, "Expected number of clips in sequence."))
    {
        return false;
    }
    for (int i = 0; i < count; ++i)
    {
        std::string type;
        if (!pFile->ExpectDataLine(&type, "Expected clip type name."))
        {
            return false;
        }
        SharedPtr<Clip> pClip = ClipFactory::CreateClip(type);
        if (!pClip)
        {
            pFile->ReportError("Bad clip type name.");
            return false;
        }
        // No report here, since the clip's Load reports its own error.
        if (!pClip->Load(pFile))
        {
            return false;
        }
        m_clips.push_back(pClip);
    }
    return true;
}

bool ClipSequence::Start()
{
    m_current = 0;
    m_finished = false;
    // An empty sequence cannot start, and IsFinished never reports it as finished.
    if (m_clips.empty())
    {
        return false;
    }
    m_clips[0]->Start();
    return true;
}

void ClipSequence::Stop()
{
    Engine::Instance()->FinishCutScene();
}

bool ClipSequence::IsFinished()
{
    if (m_clips.empty())
    {
        return false;
    }
    // At most one clip change per call; the new clip is started but is not tested until the next
    // call.
    if (!m_finished && !m_clips[m_current]->IsActive())
    {
        // With three clips, when clip 2 goes inactive m_finished is set and m_current stays at 2,
        // so Current keeps pointing at the last clip.
        if (m_current + 1 < static_cast<int>(m_clips.size()))
        {
            ++m_current;
            m_clips[m_current]->Start();
        }
        else
        {
            m_finished = true;
        }
    }
    return m_finished;
}

void ClipSequence::Draw()
{
    if (m_clips.empty())
    {
        return;
    }
    // Taken before IsFinished runs, so on the call that switches clips the old clip is drawn one
    // last time, and the new clip is drawn from the next call on.
    SharedPtr<Clip> pClip = m_clips[m_current];
    pClip->Update();
    // Drawing stops once the last clip is done.
    if (!IsFinished())
    {
        pClip->Draw();
    }
}

void ClipSequence::DrawOverlays()
{
    if (Clip* pClip = Current())
    {
        pClip->DrawOverlays();
    }
}

void ClipSequence::Clear()
{
    m_clips.clear();
    m_current = 0;
    m_finished = false;
}

SharedPtr<Clip> ClipSequence::GetCurrentClip()
{
    return m_clips.empty() ? SharedPtr<Clip>() : m_clips[m_current];
}

Level* ClipSequence::GetLevel()
{
    Clip* pClip = Current();
    return pClip ? pClip->GetLevel() : 0;
}

Clip* ClipSequence::Current() const
{
    // m_current always indexes m_clips when the list is non-empty: it only grows while a next clip
    // exists, and Clear and Start reset it to 0.
    return m_clips.empty() ? 0 : m_clips[m_current].GetPtr();
}

template <class Arg>
void ClipSequence::Forward(void (Clip::*pOperation)(Arg), Arg value)
{
    if (Clip* pClip = Current())
    {
        (pClip->*pOperation)(value);
    }
}

void ClipSequence::Blue(bool pressed)
{
    Forward(&Clip::Blue, pressed);
}

void ClipSequence::Green(bool pressed)
{
    Forward(&Clip::Green, pressed);
}

void ClipSequence::Red(bool pressed)
{
    Forward(&Clip::Red, pressed);
}

void ClipSequence::JoyX(float x)
{
    Forward(&Clip::JoyX, x);
}

void ClipSequence::JoyY(float y)
{
    Forward(&Clip::JoyY, y);
}

} // namespace Trevalder
