/*
 * Reads a move from a file, its crate type line first and then its orientation, stopping at the
 * first part that fails.
 */
#include "ai/Move.h"

#include "foundation/File.h"

namespace Trevalder
{

bool Move::Load(File* pFile)
{
    if (!pFile->ExpectDataLine(&m_type, "Expected piece type."))
    {
        return false;
    }
    if (!m_orientation.Load(pFile))
    {
        pFile->ReportError("Failed to load piece orientation for move.");
        return false;
    }
    return true;
}

} // namespace Trevalder
