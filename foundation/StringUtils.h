// Small string and path helpers shared by the loaders, the archive and the
// platform shell.  Every helper takes its strings by const reference and
// returns a new string, except Trim, which works in place.  None of them
// fails: odd input gives the plain, documented answer.
#ifndef TREVALDER_STRING_UTILS_H
#define TREVALDER_STRING_UTILS_H

#include <string>

namespace Trevalder
{

// True when part occurs anywhere in text; an empty part always occurs.
bool StringContains(const std::string& text, const std::string& part);

// The text after the last character of path that is one of separators
// (so "\\/" strips both kinds of directory separator); the whole path when
// none occurs.  The one-argument form uses "/".
std::string StripPath(const std::string& path, const std::string& separators);
std::string StripPath(const std::string& path);

// The text before the last separator (that separator excluded); the whole
// path when none occurs.  The one-argument form uses "/".
std::string GetFilePath(const std::string& path, const std::string& separators);
std::string GetFilePath(const std::string& path);

// Removes spaces (code 32 only: tabs stay) from both ends, in place.
void Trim(std::string* pText);

// The text after the last "." of the whole string (directories included);
// empty without a ".".
std::string GetFileExt(const std::string& name);

// The text before the last "."; the whole name without a ".".
std::string GetFileNoExt(const std::string& name);

// Every byte through tolower; bytes outside A to Z are unchanged.
std::string ToLower(const std::string& text);

// The text with every occurrence of c removed.
std::string Remove(const std::string& text, char c);

// "%d" and "%f" (six decimals).
std::string ToString(int value);
std::string ToString(float value);

// Replaces the first occurrence of from by to, searching again from the start
// each time, until from no longer occurs: replacing "ab" by "b" in "aab" gives
// "b".  An empty from returns text unchanged; when to contains from (which
// would never end) every occurrence is replaced once, left to right.
std::string Replace(const std::string& text, const std::string& from, const std::string& to);

// Number conversions of the data files: the longest leading number, the rest
// of the text ignored, 0 when there is none (as the C library's atoi and atof
// do).  Out-of-range values saturate instead of being undefined.
int StringToInt(const std::string& text);
float StringToFloat(const std::string& text);

// The integer part of a number read as a float (a configuration value, a
// saved score), saturating at INT_MIN and INT_MAX; NaN gives 0.  A plain
// conversion of a value no int holds would be undefined.
int TruncateToInt(float value);

} // namespace Trevalder

#endif
