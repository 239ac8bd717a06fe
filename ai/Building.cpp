/*
 * Loads a building in two steps. Load reads a file name from a list file, opens that file, and
 * passes it to LoadComposite. LoadComposite reads a piece count, then one type line and one
 * orientation record per piece into m_pieces. GetPiece looks a piece up by its orientation.
 */
#include "ai/Building.h"

#include "foundation/File.h"

namespace Trevalder
{

bool Building::Load(File* pFile)
{
    std::string name;
    if (!pFile->ExpectDataLine(&name, "Expected building name."))
    {
        return false;
    }
    // A second file object; errors found in it are reported through pFile, the list file, by the
    // messages below.
    File building(true, true);
    if (!building.OpenRead(name))
    {
        pFile->ReportError("Failed to open building file.");
        return false;
    }
    if (!LoadComposite(&building))
    {
        pFile->ReportError("Failed to load Building.");
        return false;
    }
    CalculateBoundingBox();
    return true;
}

bool Building::LoadComposite(File* pFile)
{
    int numPieces = 0;
    if (!pFile->ExpectInteger(&numPieces, "Expected number of pieces in building."))
    {
        return false;
    }
    // A count of zero or less reads no pieces and still succeeds.
    for (int i = 0; i < numPieces; ++i)
    {
        Piece piece;
        if (!pFile->ExpectDataLine(&piece.type, "Expected piece type."))
        {
            return false;
        }
        if (!piece.orientation.Load(pFile))
        {
            pFile->ReportError("Failed to load piece orientation.");
            return false;
        }
        // Pieces are appended in file order; a failure part way keeps those already read.
        m_pieces.push_back(piece);
    }
    return true;
}

bool Building::GetPiece(const Orientation& o, Piece* pOut) const
{
    for (const Piece& piece : m_pieces)
    {
        // Linear search returning the first match in load order.
        if (piece.orientation == o)
        {
            *pOut = piece;
            return true;
        }
    }
    return false;
}

} // namespace Trevalder
