/*
 * Implements the string helpers with std::string searches and C library conversions; the
 * one-argument path forms pass "/" to the two-argument ones, Replace tests StringContains to
 * choose its loop, and the number conversions clamp values a plain cast could not hold.
 */
#include "foundation/StringUtils.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cfloat>

namespace Trevalder
{

bool StringContains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

std::string StripPath(const std::string& path, const std::string& separators)
{
    // separators is a set of single characters, not a substring: with backslash and slash as
    // separators, a/b\c.txt gives c.txt.
    std::string::size_type pos = path.find_last_of(separators);
    if (pos == std::string::npos)
    {
        return path;
    }
    return path.substr(pos + 1);
}

std::string StripPath(const std::string& path)
{
    return StripPath(path, "/");
}

std::string GetFilePath(const std::string& path, const std::string& separators)
{
    std::string::size_type pos = path.find_last_of(separators);
    if (pos == std::string::npos)
    {
        return path;
    }
    return path.substr(0, pos);
}

std::string GetFilePath(const std::string& path)
{
    return GetFilePath(path, "/");
}

void Trim(std::string* pText)
{
    std::string::size_type first = pText->find_first_not_of(' ');
    if (first == std::string::npos)
    {
        pText->clear();
        return;
    }
    std::string::size_type last = pText->find_last_not_of(' ');
    // In place: every data line read passes through here.
    pText->erase(last + 1);
    // Erasing the tail first keeps first a valid index: "  ab  " has first 2 and last 3, so
    // erase(4) leaves "  ab" and erase(0, 2) leaves "ab".
    pText->erase(0, first);
}

std::string GetFileExt(const std::string& name)
{
    std::string::size_type pos = name.rfind('.');
    if (pos == std::string::npos)
    {
        return "";
    }
    return name.substr(pos + 1);
}

std::string GetFileNoExt(const std::string& name)
{
    std::string::size_type pos = name.rfind('.');
    if (pos == std::string::npos)
    {
        return name;
    }
    return name.substr(0, pos);
}

std::string ToLower(const std::string& text)
{
    std::string result(text);
    for (std::string::size_type i = 0; i < result.size(); ++i)
    {
        // tolower of a negative char is undefined: go through unsigned char.
        result[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(result[i])));
    }
    return result;
}

std::string Remove(const std::string& text, char c)
{
    std::string result;
    result.reserve(text.size());
    for (char ch : text)
    {
        if (ch != c)
        {
            result += ch;
        }
    }
    return result;
}

std::string ToString(int value)
{
    char buf[16];
    std::snprintf(buf, sizeof(buf), "%d", value);
    return buf;
}

std::string ToString(float value)
{
    // "%f" of a large float runs to 40-odd digits: size the buffer first.
    int length = std::snprintf(0, 0, "%f", static_cast<double>(value));
    if (length < 0)
    {
        return "";
    }
    // The extra byte takes the zero that snprintf writes at the end; resize then leaves exactly
    // length characters.
    std::string result(static_cast<std::string::size_type>(length) + 1, '\0');
    std::snprintf(&result[0], result.size(), "%f", static_cast<double>(value));
    result.resize(static_cast<std::string::size_type>(length));
    return result;
}

std::string Replace(const std::string& text, const std::string& from, const std::string& to)
{
    if (from.empty())
    {
        return text;
    }
    std::string result(text);
    // Restarting from the beginning would meet the inserted to forever, so the search resumes just
    // after it: replacing "a" by "aa" in "ab" gives "aab".
    if (StringContains(to, from))
    {
        std::string::size_type pos = 0;
        while ((pos = result.find(from, pos)) != std::string::npos)
        {
            result.replace(pos, from.size(), to);
            pos += to.size();
        }
        return result;
    }
    std::string::size_type pos;
    // Here each pass restarts at the beginning, so text formed by a replacement is searched again:
    // removing "ab" from "aabb" gives "ab" and then "".
    while ((pos = result.find(from)) != std::string::npos)
    {
        result.replace(pos, from.size(), to);
    }
    return result;
}

int StringToInt(const std::string& text)
{
    errno = 0;
    // strtol stops at the first character that is not part of the number, so "42abc" gives 42; an
    // out-of-range text gives LONG_MAX or LONG_MIN, which the checks below clamp where long is
    // wider than int.
    long value = std::strtol(text.c_str(), 0, 10);
    if (value > INT_MAX)
    {
        return INT_MAX;
    }
    if (value < INT_MIN)
    {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

int TruncateToInt(float value)
{
    if (std::isnan(value))
    {
        return 0;
    }
    // 2^31 as a float; every float below it and above -2^31 - 1 converts.
    const float LIMIT = 2147483648.0f;
    // INT_MAX is 2^31 - 1, so 2^31 and above cannot convert; -2^31 itself takes the second test,
    // whose INT_MIN is that same value.
    if (value >= LIMIT)
    {
        return INT_MAX;
    }
    if (value <= -LIMIT)
    {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

float StringToFloat(const std::string& text)
{
    // Parsing into double first lets a text beyond float range, such as "1e40", be compared with
    // FLT_MAX instead of narrowed, which would be undefined; NaN fails every comparison, hence its
    // own test.
    double value = std::strtod(text.c_str(), 0);
    if (std::isnan(value))
    {
        return static_cast<float>(value);
    }
    if (value > FLT_MAX)
    {
        return HUGE_VALF;
    }
    if (value < -FLT_MAX)
    {
        return -HUGE_VALF;
    }
    return static_cast<float>(value);
}

} // namespace Trevalder
