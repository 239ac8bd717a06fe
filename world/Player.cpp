#include "world/Player.h"

#include "foundation/ReportError.h"

namespace Trevalder
{

bool Player::Load(const std::string&)
{
    ReportError("The player is not built yet.");
    return false;
}

} // namespace Trevalder
