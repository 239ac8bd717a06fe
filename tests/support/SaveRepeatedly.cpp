/*
 * Writes the same file count times in the form SaveRepeatedly.h describes and counts failed saves;
 * IsWholeSave recognises such a file by its leading "// " header and final "whole" line.
 */
#include "support/SaveRepeatedly.h"

#include "foundation/File.h"
#include "foundation/StringUtils.h"

namespace Trevalder
{

namespace
{
const int FILLER_LINES = 40;
const char* const LAST_LINE = "whole";
} // namespace

int SaveRepeatedly(const std::string& name, int count, const std::string& writer)
{
    int failed = 0;
    for (int save = 0; save < count; ++save)
    {
        File file(true, false);
        bool saved = file.OpenWrite(name) && file.Write("writer " + writer) && file.Write("save " + ToString(save));
        for (int line = 0; saved && line < FILLER_LINES; ++line)
        {
            saved = file.Write("filler " + ToString(line));
        }
        // A save counts as failed once its first write fails; Commit runs only when every line was
        // written.
        saved = saved && file.Write(LAST_LINE) && file.Commit();
        failed += saved ? 0 : 1;
    }
    return failed;
}

bool IsWholeSave(const std::string& text)
{
    const std::string end = std::string("\n") + LAST_LINE + "\n";
    // The size check keeps the end comparison from starting before the text's first character.
    return text.compare(0, 3, "// ") == 0 && text.size() > end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace Trevalder
