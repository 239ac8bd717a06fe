/*
 * Splits the leading token off a line using Trim and a search for the first space or colon.
 */
#include "foundation/Tokeniser.h"

#include "foundation/StringUtils.h"

namespace Trevalder
{

bool Tokeniser::Tokenise(std::string* pLine, std::string* pToken)
{
    if (!pLine || !pToken)
    {
        return false;
    }
    Trim(pLine);
    if (pLine->empty())
    {
        return false;
    }
    std::string::size_type sep = pLine->find_first_of(" :");
    if (sep != std::string::npos && pLine->size() > 1)
    {
        *pToken = pLine->substr(0, sep + 1);
        *pLine = pLine->substr(sep + 1);
        Trim(pToken);
        Trim(pLine);
        return true;
    }
    *pToken = *pLine;
    pLine->clear();
    return true;
}

} // namespace Trevalder
