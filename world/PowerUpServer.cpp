/*
 * Loading reports that the gauge is unbuilt and always fails.
 */
#include "world/PowerUpServer.h"

#include "foundation/ReportError.h"

namespace Trevalder
{

bool PowerUpServer::Load()
{
    ReportError("The power-up gauge is not built yet.");
    return false;
}

} // namespace Trevalder
