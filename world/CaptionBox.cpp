/*
 * Reads a caption box's corner, size and text from a file and draws it through the engine's
 * caption quad and text writer. The quad or the text is skipped when the engine has none.
 */
#include "world/CaptionBox.h"

#include "engine/Engine.h"
#include "foundation/File.h"
#include "scene/TextWriter.h"
#include "scene/TexturedQuad.h"

namespace Trevalder
{

CaptionBox::CaptionBox() : m_active(false), m_x(0), m_y(0), m_width(0), m_height(0)
{
}

CaptionBox::~CaptionBox()
{
}

void CaptionBox::Draw()
{
    Engine* pEngine = Engine::Instance();
    if (pEngine->GetCaptionQuad())
    {
        // The far edges in double: any int position and size from the file
        // add up there exactly, so no sum overflows.
        const double bottom = static_cast<double>(m_y) + m_height;
        const double right = static_cast<double>(m_x) + m_width;
        // The quad takes top, left, bottom, right: y comes before x.
        pEngine->GetCaptionQuad()->Draw(static_cast<float>(m_y), static_cast<float>(m_x), static_cast<float>(bottom),
                                        static_cast<float>(right));
    }
    if (pEngine->GetTextWriter())
    {
        // The text starts at the box's top left corner, the same point the quad starts from.
        pEngine->GetTextWriter()->Print(static_cast<float>(m_x), static_cast<float>(m_y), m_text.c_str());
    }
}

bool CaptionBox::LoadSize(File* pFile)
{
    // The && chain stops at the first missing value, so the fields after it keep what they held
    // before, zero on a new box.
    return pFile->ExpectInteger(&m_x, "Expected caption box x pos.") &&
           pFile->ExpectInteger(&m_y, "Expected caption box y pos.") &&
           pFile->ExpectInteger(&m_width, "Expected caption box width.") &&
           pFile->ExpectInteger(&m_height, "Expected caption box height.");
}

bool CaptionBox::Load(File* pFile)
{
    // The text line is read only after all four numbers succeed.
    return LoadSize(pFile) && pFile->ExpectDataLine(&m_text, "Expected caption box text.");
}

} // namespace Trevalder
