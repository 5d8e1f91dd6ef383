/*
 * Process-wide screen and executable facts live in static members that hold defaults until
 * SetScreen and FindExePath supply real values. SetScreen also stores the screen description
 * through Settings.
 */
#include "frame/StBase.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "frame/Settings.h"

std::string StBase::exe_path = ".";
int StBase::screen_w = 1024;
int StBase::screen_h = 768;
float StBase::ui_scale = 1.0f;
std::string StBase::screen_desc = "w1024h768s96d0os0";

void StBase::SetScreen(int width, int height, int dpi, int width_mm, int height_mm) {
  screen_w = width;
  screen_h = height;
  // The physical size becomes a rounded diagonal in inches: 344 x 194 mm gives about 13.54 x 7.64
  // in, a diagonal of about 15.55, stored as 16.
  float wi = width_mm / 25.4f, hi = height_mm / 25.4f;
  int diag = static_cast<int>(std::lround(std::sqrt(wi * wi + hi * hi)));
  // For example, 144 DPI gives 1.44; 100 DPI or less keeps 1.0.
  ui_scale = dpi > 100 ? dpi / 100.0f : 1.0f;
  // This platform has no operating-system version code of the kind the description
  // carries; it is 0.
  const int os = 0;
  char buf[96];
  std::snprintf(buf, sizeof buf, "w%dh%ds%dd%dos%d", width, height, dpi, diag, os);
  screen_desc = buf;
  Settings::WriteString("sinf", "str", screen_desc);
}

std::string StBase::FindExePath() {
  std::vector<char> buf(4096);
  for (;;) {
    // readlink does not add a terminating zero, and a result that fills the buffer may be cut
    // short, so the buffer is doubled and the call repeated.
    ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
    if (n < 0) return ".";
    if (static_cast<size_t>(n) < buf.size()) {
      std::string p(buf.data(), static_cast<size_t>(n));
      auto slash = p.rfind('/');
      if (slash == std::string::npos) return ".";
      return slash == 0 ? "/" : p.substr(0, slash);
    }
    buf.resize(buf.size() * 2);
  }
}
