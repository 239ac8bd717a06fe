/*
 * Routes each report to the installed sink, or to standard output when none is set.
 */
#include "foundation/ReportError.h"

#include <iostream>

namespace Trevalder
{

namespace
{
// Not owned here.
ErrorSink* s_pSink = 0;
}

void ReportError(const std::string& message)
{
    if (s_pSink)
    {
        s_pSink->Report(message);
    }
    else
    {
        std::cout << message << std::endl;
    }
}

void SetErrorSink(ErrorSink* pSink)
{
    s_pSink = pSink;
}

ErrorSink* GetErrorSink()
{
    return s_pSink;
}

} // namespace Trevalder
