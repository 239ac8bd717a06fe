#include "foundation/ReportError.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

using namespace Trevalder;

TEST(ReportError, GoesToTheInstalledSinkAndBackToStandardOutput)
{
    // The game installs its own sink (which writes to standard output too)
    // before any test runs; a capture puts back whatever was there.
    ErrorSink* pBefore = GetErrorSink();
    {
        ReportCapture capture;
        ReportError("first");
        ReportError("second");
        ASSERT_EQ(2u, capture.Lines().size());
        EXPECT_EQ("first", capture.Lines()[0]);
        EXPECT_EQ("second", capture.Lines()[1]);
    }
    EXPECT_EQ(pBefore, GetErrorSink());
    testing::internal::CaptureStdout();
    ReportError("to the console");
    EXPECT_EQ("to the console\n", testing::internal::GetCapturedStdout());
}
