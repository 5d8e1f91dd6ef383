/*
 * Keeps the trace of checked calls in fixed process-wide arrays and turns a failed check into the
 * fatal report. Push and Pop run in pairs around each checked call, and BuildText reads the stored
 * entries. Raise shows that text through the presenter, and g_in_report drops any check that fails
 * while the report is being shown.
 */
#include "frame/CallTrace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "frame/FileUtil.h"
#include "frame/StBase.h"

namespace {
const char* g_expr[CallTrace::kSize];
const char* g_file[CallTrace::kSize];
int g_line[CallTrace::kSize];
// Depth of nesting, which may exceed kSize; only the first kSize entries are stored.
int g_count = 0;
int g_in_report = 0;
// Reached through a function so that it can be set from any static initializer.
ReportPresenter& Presenter() {
  static ReportPresenter p;
  return p;
}

#ifndef ZENKA_VERSION_TEXT
#define ZENKA_VERSION_TEXT "0"
#endif
#if defined(__x86_64__)
constexpr const char* kBuildSuffix = "L64";
#elif defined(__aarch64__)
constexpr const char* kBuildSuffix = "LA64";
#else
constexpr const char* kBuildSuffix = "L";
#endif
}  // namespace

int CallTrace::Count() { return g_count < kSize ? g_count : kSize; }
const char* CallTrace::Expression(int i) { return (i >= 0 && i < Count()) ? g_expr[i] : ""; }
const char* CallTrace::File(int i) { return (i >= 0 && i < Count()) ? g_file[i] : ""; }
int CallTrace::Line(int i) { return (i >= 0 && i < Count()) ? g_line[i] : 0; }

// Counting past kSize without storing keeps each Pop matched to its Push, so the stored entries
// stay right once the depth falls back below kSize.
void CallTrace::Push(const char* expr, const char* file, int line) {
  if (g_count < kSize) {
    g_expr[g_count] = expr;
    g_file[g_count] = file;
    g_line[g_count] = line;
  }
  g_count++;
}

void CallTrace::Pop() {
  if (g_count > 0) g_count--;
}

// Trace expressions are joined outermost first, so entries A then B give "Error sequence: A -> B".
// One File/line pair per entry and the build's description follow.
std::string FatalReport::BuildText(int code, const char* expression) {
  std::string t = "Error sequence: ";
  int n = CallTrace::Count();
  for (int i = 0; i < n; i++) {
    if (i) t += " -> ";
    t += CallTrace::Expression(i);
  }
  t += "\r\n\r\n";
  t += "Error in line: ";
  t += expression ? expression : "";
  t += "\r\n\r\n";
  t += "Error code: " + std::to_string(code) + "\r\n";
  for (int i = 0; i < n; i++) {
    t += "\r\nFile: ";
    t += CallTrace::File(i);
    t += "; line: " + std::to_string(CallTrace::Line(i));
  }
  t += "\r\n\r\n";
  t += "File version: ";
  t += ZENKA_VERSION_TEXT;
  t += " ";
  t += StBase::screen_desc;
  t += " ";
  t += kBuildSuffix;
  return t;
}

void FatalReport::Raise(int code, const char* expression) {
  // A failed screen copy is not worth a report.
  if (expression && std::strstr(expression, "BitBlt")) return;
  // A check that fails while the report is open (repaints behind it) is not reported again.
  if (g_in_report) return;
  g_in_report = 1;
  std::string text = BuildText(code, expression);
  ReportAnswer a;
  // An empty presenter means there is no interface. The text goes to standard error and _Exit ends
  // the process at once, without destructors or atexit handlers, so pending temporaries are
  // removed by hand first.
  if (Presenter()) {
    a = Presenter()(text);
  } else {
    std::fprintf(stderr, "Fatal Error\n%s\n", text.c_str());
    std::fflush(stderr);
    FileUtil::RemovePendingTemporaries();
    std::_Exit(70);
  }
  // Retry falls through and clears the guard; Cancel ends the process the same abrupt way with
  // status 0.
  if (a == ReportAnswer::Cancel) {
    FileUtil::RemovePendingTemporaries();
    std::_Exit(0);
  }
  g_in_report = 0;
}

// Swapping with the stored presenter leaves the old one in p, which is returned.
ReportPresenter FatalReport::SetPresenter(ReportPresenter p) {
  std::swap(p, Presenter());
  return p;
}

bool FatalReport::InReport() { return g_in_report != 0; }
