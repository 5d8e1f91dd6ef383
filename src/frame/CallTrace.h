// Checked calls and the fatal error report.
//
// A checked call records its source text, file and line on a process-wide trace,
// makes the call, and hands a failure to the fatal error report, which shows the
// trace and lets the user retry (go on after the call) or cancel (end the process).
// A checked call never unwinds: execution continues after it with whatever the
// call produced, so callers must still look at the result.
//
//   CHECKED(expr)            expr yields a success flag or pointer; failure reports errno
//   CHECKED_T("text", expr)  the same, with the program's own text for the trace
//   CHECKED_RC(expr)         expr yields an int error code, 0 = success; failure reports it
//   CHECKED_RC_T("text", expr)
//
// CHECKED and CHECKED_T evaluate to a bool, CHECKED_RC and CHECKED_RC_T to the code.
//
// The two forms match the program's two kinds of result, which every room follows
// and states at the top of its main header: a bool result is true on success (checked
// with CHECKED); an int result that reports an outcome is a status code, 0 on success,
// otherwise the failing step's or library's code (checked with CHECKED_RC). In the
// frame room every such result is a bool.
#pragma once

#include <cerrno>
#include <functional>
#include <string>

class CallTrace {
 public:
  static constexpr int kSize = 100;

  // Entries 0 .. Count() - 1: the current nesting of checked calls, outermost first.
  static int Count();
  static const char* Expression(int i);
  static const char* File(int i);
  static int Line(int i);

  // Pushes an entry (entries past kSize are counted but not stored) / pops it.
  static void Push(const char* expr, const char* file, int line);
  static void Pop();
};

// What the report's presenter answers.
enum class ReportAnswer { Retry, Cancel };
using ReportPresenter = std::function<ReportAnswer(const std::string& text)>;

class FatalReport {
 public:
  // Shows the report for a failed check (or does nothing, see the rules in the .cpp).
  static void Raise(int code, const char* expression);
  // Builds the report text for the current trace.
  static std::string BuildText(int code, const char* expression);
  // The presenter shows the report; the previous one is returned. Without one the
  // report goes to standard error and the process ends with exit code 70.
  static ReportPresenter SetPresenter(ReportPresenter p);
  // Whether the report is being shown at this moment.
  static bool InReport();
  // The memory-shortage report that allocation failures raise (code 0).
  static constexpr const char* kNoMemory = "not enough memory to complete operation";
};

namespace checked_detail {
struct Scope {
  Scope(const char* e, const char* f, int l) { CallTrace::Push(e, f, l); }
  ~Scope() { CallTrace::Pop(); }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
};

template <class F>
bool Flag(const char* text, const char* file, int line, F&& call) {
  Scope s(text, file, line);
  errno = 0;
  bool ok = static_cast<bool>(call());
  if (!ok) FatalReport::Raise(errno, text);
  return ok;
}

template <class F>
int Code(const char* text, const char* file, int line, F&& call) {
  Scope s(text, file, line);
  int rc = static_cast<int>(call());
  if (rc != 0) FatalReport::Raise(rc, text);
  return rc;
}
}  // namespace checked_detail

#define CHECKED_T(text, expr) ::checked_detail::Flag(text, __FILE__, __LINE__, [&]() { return (expr); })
#define CHECKED(expr) CHECKED_T(#expr, expr)
#define CHECKED_RC_T(text, expr) ::checked_detail::Code(text, __FILE__, __LINE__, [&]() { return (expr); })
#define CHECKED_RC(expr) CHECKED_RC_T(#expr, expr)
