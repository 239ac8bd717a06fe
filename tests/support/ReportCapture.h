// Collects the reports made while it is alive, so a test can check the exact
// lines a loader reported.
#ifndef TREVALDER_TEST_REPORT_CAPTURE_H
#define TREVALDER_TEST_REPORT_CAPTURE_H

#include "foundation/ReportError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Trevalder
{

class ReportCapture : public ErrorSink
{
public:
    ReportCapture() : m_pPrevious(GetErrorSink()) { SetErrorSink(this); }
    ~ReportCapture() override { SetErrorSink(m_pPrevious); }

    void Report(const std::string& message) override { m_lines.push_back(message); }

    const std::vector<std::string>& Lines() const { return m_lines; }
    bool Has(const std::string& line) const
    {
        for (const std::string& l : m_lines)
        {
            if (l == line)
            {
                return true;
            }
        }
        return false;
    }
    void Clear() { m_lines.clear(); }
    // The last n lines (all of them when there are fewer), in order.
    std::vector<std::string> Last(std::size_t n) const
    {
        return std::vector<std::string>(m_lines.end() - (n < m_lines.size() ? n : m_lines.size()), m_lines.end());
    }

private:
    ErrorSink* m_pPrevious;
    std::vector<std::string> m_lines;
};

// Runs a load that must fail and gives the last lines it reported (as
// many as wanted): what a table of broken files checks.
template <class Load>
std::vector<std::string> FailureReport(Load load, std::size_t lines)
{
    ReportCapture capture;
    EXPECT_FALSE(load());
    return capture.Last(lines);
}

} // namespace Trevalder

#endif
