/*
 * Holds the installed finder in a file-level pointer that is null until SetFinder is called. Find
 * calls the finder when one is set and otherwise returns null.
 */
#include "game/LevelSession.h"

#include "foundation/ProcessState.h"

namespace Trevalder
{

namespace
{
LevelSession::Finder s_find = 0;
const bool s_startRegistered = RegisterEmptyStart(&s_find);
} // namespace

void LevelSession::SetFinder(Finder find)
{
    s_find = find;
}

LevelSession* LevelSession::Find()
{
    return s_find ? s_find() : 0;
}

} // namespace Trevalder
