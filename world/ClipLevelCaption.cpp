/*
 * Adds a caption box to a level clip. The box is loaded from its own file, shown when the clip
 * starts, drawn as an overlay and given the pad input. Its state, not the time window, decides
 * whether the clip is active.
 */
#include "world/ClipLevelCaption.h"

#include "foundation/File.h"

namespace Trevalder
{

ClipLevelCaption::ClipLevelCaption()
{
}

ClipLevelCaption::~ClipLevelCaption()
{
}

bool ClipLevelCaption::IsActive()
{
    // The clip's own end time plays no part here; with no caption box, the clip counts as done at
    // once.
    return m_pCaptionBox && m_pCaptionBox->IsActive();
}

void ClipLevelCaption::DrawOverlays()
{
    if (m_pCaptionBox)
    {
        m_pCaptionBox->Draw();
    }
}

bool ClipLevelCaption::Load(File* pFile)
{
    // Dropped first, so a failed load leaves no caption from an earlier record.
    m_pCaptionBox.reset();
    std::string captionName;
    // The level record is read first, and the caption file name follows it in the same file.
    if (!ClipLevel::Load(pFile) || !pFile->ExpectDataLine(&captionName, "Expected caption box filename."))
    {
        return false;
    }
    File caption;
    // The caption file is opened and read separately from the cut-scene file, and its errors are
    // reported against it.
    if (!caption.OpenRead(captionName))
    {
        caption.ReportError("Couldn't open caption file.");
        return false;
    }
    m_pCaptionBox.reset(new CaptionBox);
    return m_pCaptionBox->Load(&caption);
}

void ClipLevelCaption::Start()
{
    if (m_pCaptionBox)
    {
        // Activated before the rewind, so the box is already up for the first IsActive check.
        m_pCaptionBox->SetActive(true);
    }
    ClipLevel::Start();
}

template <class Arg>
void ClipLevelCaption::Forward(void (CaptionBox::*pOperation)(Arg), Arg value)
{
    if (m_pCaptionBox)
    {
        (m_pCaptionBox.get()->*pOperation)(value);
    }
}

void ClipLevelCaption::Red(bool pressed)
{
    Forward(&CaptionBox::Red, pressed);
}

void ClipLevelCaption::Green(bool pressed)
{
    Forward(&CaptionBox::Green, pressed);
}

void ClipLevelCaption::Blue(bool pressed)
{
    Forward(&CaptionBox::Blue, pressed);
}

void ClipLevelCaption::JoyX(float x)
{
    Forward(&CaptionBox::JoyX, x);
}

void ClipLevelCaption::JoyY(float y)
{
    Forward(&CaptionBox::JoyY, y);
}

} // namespace Trevalder
