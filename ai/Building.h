// A predefined building of the rival: crates of given types at orientations
// relative to the building's origin, read from a building file (the number
// of pieces, then for each its crate type and orientation record).
#ifndef TREVALDER_BUILDING_H
#define TREVALDER_BUILDING_H

#include "foundation/Orientation.h"
#include "foundation/SharedPtr.h"
#include "scene/BoundingBox.h"

#include <string>
#include <vector>

namespace Trevalder
{

class File;

class Building : public Shareable
{
public:
    struct Piece
    {
        Piece() {}
        Piece(const std::string& pieceType, const Orientation& o) : type(pieceType), orientation(o) {}

        std::string type;
        Orientation orientation;
    };

    Building() : m_box(1000, -1000, 1000, -1000, 1000, -1000) {}
    ~Building() override {}

    // The building file's name from a list file, then that file; the
    // messages go to the list file.  False after the first report.
    bool Load(File* pFile);
    // The building file itself.
    bool LoadComposite(File* pFile);

    Piece GetPiece(int i) const { return m_pieces[i]; }
    int GetNumPieces() const { return static_cast<int>(m_pieces.size()); }
    // The first piece at the orientation (tolerantly); false when none is.
    bool GetPiece(const Orientation& o, Piece* pOut) const;
    // The box stays empty: nothing reads it.
    void CalculateBoundingBox() {}
    const BoundingBox& GetBoundingBox() const { return m_box; }

private:
    std::vector<Piece> m_pieces;
    BoundingBox m_box;
};

} // namespace Trevalder

#endif
