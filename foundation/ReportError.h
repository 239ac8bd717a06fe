// The one road for error and progress reports.
//
// Every loader reports bad data through ReportError (usually by way of
// File::ReportError, which adds the file name and line first).  Until the
// engine installs its own sink, reports go to standard output, one per line,
// so the foundation needs nothing above it.
#ifndef TREVALDER_REPORT_ERROR_H
#define TREVALDER_REPORT_ERROR_H

#include <string>

namespace Trevalder
{

// Receives every report; the engine's sink scrolls it on screen as well.
class ErrorSink
{
public:
    virtual ~ErrorSink() {}
    virtual void Report(const std::string& message) = 0;
};

void ReportError(const std::string& message);

// Installs the sink that receives reports from now on; null restores the
// default (standard output).  The caller keeps ownership of the sink.
void SetErrorSink(ErrorSink* pSink);
ErrorSink* GetErrorSink();

} // namespace Trevalder

#endif
