// What a crate carrier holds as the group it builds with: a shared object
// the carrier keeps alive while it belongs to it, and nothing more.  What a
// group knows and does is its own; the rival's cooperation groups
// (ai/CooperationGroup.h) derive from it and make themselves a carrier's
// group when the carrier joins them.
#ifndef TREVALDER_PIECE_MOVER_GROUP_H
#define TREVALDER_PIECE_MOVER_GROUP_H

#include "foundation/SharedPtr.h"

namespace Trevalder
{

class PieceMoverGroup : public Shareable
{
public:
    ~PieceMoverGroup() override {}
};

} // namespace Trevalder

#endif
