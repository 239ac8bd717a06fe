// Splits the first token off a line: configuration entries ("key value",
// "key: value") and the token readers of File use it.
#ifndef TREVALDER_TOKENISER_H
#define TREVALDER_TOKENISER_H

#include <string>

namespace Trevalder
{

class Tokeniser
{
public:
    virtual ~Tokeniser() {}

    // Trims the line of spaces, then moves its first token into *pToken and
    // leaves the rest, trimmed, in *pLine.  The token ends at the first space
    // or colon (when the line is longer than one character): a space is
    // dropped, a colon stays at the end of the token, so "a: b" gives "a:"
    // and "b", and "a : b" gives "a" and ": b".  Without a separator the
    // whole line is the token.  False for a null pointer or a blank line.
    virtual bool Tokenise(std::string* pLine, std::string* pToken);
};

} // namespace Trevalder

#endif
