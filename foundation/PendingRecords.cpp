// Vertex, texture-coordinate and orientation records are read and written
// through File, which is not in the library yet.  Until it is, these say so
// and fail, so a caller reports its own failure instead of using bad data.
#include "foundation/Orientation.h"
#include "foundation/ReportError.h"
#include "foundation/SceneVertex.h"
#include "foundation/TexVertex.h"

namespace Trevalder
{

namespace
{
bool NotYet()
{
    ReportError("Data-file records cannot be read or written yet.");
    return false;
}
} // namespace

bool SceneVertex::Load(File*)
{
    return NotYet();
}

bool SceneVertex::Save(File*) const
{
    return NotYet();
}

bool TexVertex::Load(File*)
{
    return NotYet();
}

bool TexVertex::Save(File*) const
{
    return NotYet();
}

bool Orientation::Load(File*)
{
    return NotYet();
}

} // namespace Trevalder
