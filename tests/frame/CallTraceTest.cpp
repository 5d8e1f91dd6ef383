/*
 * Tests the CHECKED_T and CHECKED_RC wrappers. They push a call's text onto CallTrace while it
 * runs, and on failure have FatalReport build a CRLF report. The report goes to a presenter;
 * ReportCapture records it, and a test can also install its own presenter.
 */
#include <gtest/gtest.h>

#include "frame/CallTrace.h"
#include "frame/StBase.h"
#include "support/TestSupport.h"

namespace {

bool Fails() { return false; }
int FailsWith(int code) { return code; }

// With an empty trace, "Error sequence: " is followed directly by blank lines and no "File: "
// line, and the screen description still appears.
TEST(CallTrace, ReportWithEmptyTraceStartsDirectlyWithBlankLines) {
  std::string t = FatalReport::BuildText(-5, "x>0");
  EXPECT_EQ(t.rfind("Error sequence: \r\n\r\nError in line: x>0\r\n\r\nError code: -5\r\n\r\n\r\nFile version: ", 0), 0u)
      << t;
  EXPECT_EQ(t.find("File: "), std::string::npos);
  EXPECT_NE(t.find(StBase::screen_desc), std::string::npos);
}

TEST(CallTrace, NestedChecksShowTheirSequenceAndFiles) {
  ReportCapture cap;
  auto inner = [] { return CHECKED_T("inner()", Fails()); };
  // outerLine is the line of the CHECKED_T below, which the report names as the outer call's file
  // position.
  int outerLine = __LINE__ + 1;
  bool r = CHECKED_T("outer()", inner());
  EXPECT_FALSE(r);
  // The inner check fails inside the outer one, so the inner report comes first with the whole
  // sequence "outer() -> inner()". Afterwards the trace is empty again.
  ASSERT_EQ(cap.Count(), 2);  // the inner failure, then the outer one
  const std::string& t = cap.Texts()[0];
  EXPECT_NE(t.find("Error sequence: outer() -> inner()\r\n\r\nError in line: inner()\r\n"), std::string::npos) << t;
  EXPECT_NE(t.find("\r\nFile: " __FILE__ "; line: " + std::to_string(outerLine)), std::string::npos) << t;
  EXPECT_EQ(cap.FailedLine(1), "outer()");
  EXPECT_EQ(CallTrace::Count(), 0);
}

// CHECKED_RC treats a nonzero return as a failure and passes the value through unchanged. So -12
// is reported with its sign, and 0 is not reported.
TEST(CallTrace, ErrorCodeCallsReportTheirCodeWithSign) {
  ReportCapture cap;
  EXPECT_EQ(CHECKED_RC(FailsWith(-12)), -12);
  EXPECT_EQ(CHECKED_RC(FailsWith(0)), 0);
  ASSERT_EQ(cap.Count(), 1);
  EXPECT_NE(cap.Texts()[0].find("Error code: -12\r\n"), std::string::npos);
  EXPECT_EQ(cap.FailedLine(), "FailsWith(-12)");
}

// For a check whose result is a flag, the error code comes from errno, 2 here.
TEST(CallTrace, FlagCallsReportTheSystemError) {
  ReportCapture cap;
  auto failWithErrno = [] {
    errno = 2;
    return false;
  };
  CHECKED_T("open()", failWithErrno());
  ASSERT_EQ(cap.Count(), 1);
  EXPECT_NE(cap.Texts()[0].find("Error code: 2\r\n"), std::string::npos);
}

// A check whose text is a BitBlt call still returns false but produces no report.
TEST(CallTrace, ScreenCopiesAreNeverReported) {
  ReportCapture cap;
  EXPECT_FALSE(CHECKED_T("BitBlt(hdc,0,0)", Fails()));
  EXPECT_EQ(cap.Count(), 0);
}

// The failing check inside the presenter runs while InReport is true and is not presented. After
// Retry returns, InReport is false again, so second() is presented and seen holds two texts.
TEST(CallTrace, FailureWhileReportIsOpenIsNotReportedAgain) {
  std::vector<std::string> seen;
  auto prev = FatalReport::SetPresenter([&](const std::string& text) {
    seen.push_back(text);
    EXPECT_TRUE(FatalReport::InReport());
    // A repaint behind the dialog fails another check.
    CHECKED_T("repaint()", Fails());
    return ReportAnswer::Retry;
  });
  CHECKED_T("first()", Fails());
  EXPECT_FALSE(FatalReport::InReport());
  CHECKED_T("second()", Fails());  // after Retry, failures are reported again
  FatalReport::SetPresenter(prev);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NE(seen[0].find("Error in line: first()"), std::string::npos);
  EXPECT_NE(seen[1].find("Error in line: second()"), std::string::npos);
}

// Pushing kSize + 20 entries keeps Count at kSize. The report still shows a pushed line number,
// and popping the same number of times brings the count back to 0.
TEST(CallTrace, NestingBeyondTheTraceSizeStaysInBounds) {
  ReportCapture cap;
  for (int i = 0; i < CallTrace::kSize + 20; i++) CallTrace::Push("deep", "f.cpp", i);
  EXPECT_EQ(CallTrace::Count(), CallTrace::kSize);
  CHECKED_T("deepest()", Fails());
  for (int i = 0; i < CallTrace::kSize + 20; i++) CallTrace::Pop();
  EXPECT_EQ(CallTrace::Count(), 0);
  ASSERT_EQ(cap.Count(), 1);
  EXPECT_NE(cap.Texts()[0].find("line: 99"), std::string::npos);
}

using CallTraceDeathTest = ::testing::Test;

// Cancel ends the process with code 0. _Exit(3) runs only if the process went on, and then the
// exit code would not match.
TEST(CallTraceDeathTest, CancelEndsTheProcessWithCodeZero) {
  EXPECT_EXIT(
      {
        FatalReport::SetPresenter([](const std::string&) { return ReportAnswer::Cancel; });
        CHECKED_T("fatal()", Fails());
        std::_Exit(3);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
