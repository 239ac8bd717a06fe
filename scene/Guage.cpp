/*
 * Reads a gauge's two pictures and then its rectangle, stopping at the first record that fails.
 */
#include "scene/Guage.h"

#include "foundation/File.h"

namespace Trevalder
{

bool Guage::Load(File* pFile)
{
    if (!m_background.Load(pFile))
    {
        pFile->ReportError("Failed to load guage background.");
        return false;
    }
    if (!m_foreground.Load(pFile))
    {
        pFile->ReportError("Failed to load guage foreground.");
        return false;
    }
    // The four edges are read in file order: top, left, bottom, right.
    float* rectangle[] = {&m_top, &m_left, &m_bottom, &m_right};
    for (float* pValue : rectangle)
    {
        if (!pFile->ExpectFloat(pValue, "Expected guage position (t, l, b, r)."))
        {
            return false;
        }
    }
    return true;
}

} // namespace Trevalder
