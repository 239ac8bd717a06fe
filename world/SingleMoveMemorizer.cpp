/*
 * Returns a recorded move, or a default move for any out-of-range index.
 */
#include "world/SingleMoveMemorizer.h"

namespace Trevalder
{

MemMove SingleMoveMemorizer::GetMove(int index) const
{
    if (index < 0 || index >= Size())
    {
        return MemMove();
    }
    return m_moves[index];
}

} // namespace Trevalder
