/*
 * Reads several float lines as one record through File, reporting the missing value's own message.
 */
#include "foundation/Records.h"

#include "foundation/File.h"

namespace Trevalder
{

bool LoadFloats(File* pFile, float* const* targets, const char* const* messages, int count)
{
    for (int i = 0; i < count; ++i)
    {
        if (!pFile->GetFloat(targets[i]))
        {
            pFile->ReportError(messages[i]);
            return false;
        }
    }
    return true;
}

} // namespace Trevalder
