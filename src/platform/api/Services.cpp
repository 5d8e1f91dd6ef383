/*
 * Gives the fixed system colours and parses the file chooser's filter notation. GetSysColor is a
 * plain lookup with no state. ParseFilters first cuts the text into fields at '|', then pairs the
 * fields as description and pattern list. It cuts each pattern list at ';', and Trim removes the
 * spaces and tabs around every pattern.
 */
#include "platform/api/Services.h"

#include "raster/ColorConv.h"

namespace plat {

uint32_t GetSysColor(SysColor c) {
  switch (c) {
    case SysColor::kButtonFace: return RGB_MAKE(240, 240, 240);
    case SysColor::kButtonText: return RGB_MAKE(0, 0, 0);
    case SysColor::kGrayText: return RGB_MAKE(109, 109, 109);
    case SysColor::kButtonShadow: return RGB_MAKE(160, 160, 160);
    case SysColor::kButtonHighlight: return RGB_MAKE(255, 255, 255);
    case SysColor::kButtonDarkShadow: return RGB_MAKE(105, 105, 105);
    case SysColor::kButtonLight: return RGB_MAKE(227, 227, 227);
    case SysColor::kWindow: return RGB_MAKE(255, 255, 255);
    case SysColor::kWindowText: return RGB_MAKE(0, 0, 0);
    case SysColor::kActiveCaption: return RGB_MAKE(153, 180, 209);
    case SysColor::kInactiveCaption: return RGB_MAKE(191, 205, 219);
    case SysColor::kCaptionText: return RGB_MAKE(0, 0, 0);
    case SysColor::kInactiveCaptionText: return RGB_MAKE(67, 78, 84);
    case SysColor::kHighlight: return RGB_MAKE(51, 153, 255);
    case SysColor::kHighlightText: return RGB_MAKE(255, 255, 255);
  }
  // Reached only for a value outside the listed enumerators, all of which return above; it gives
  // black.
  return RGB_MAKE(0, 0, 0);
}

namespace {

std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t");
  // A string of only spaces and tabs, or an empty one, trims to empty, and the caller then skips
  // it as no pattern.
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

}  // namespace

std::vector<FileFilter> ParseFilters(const std::string& text) {
  // Split at '|'; the list ends at the first empty field ("||").
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t bar = text.find('|', start);
    std::string part = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
    // An empty field ends the list, so for "PNG|*.png||" the fields are "PNG" and "*.png", and
    // nothing after the double bar is read.
    if (part.empty()) break;
    parts.push_back(part);
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  std::vector<FileFilter> out;
  // Fields are taken in pairs, so an odd last field, a description with no pattern field after it,
  // is dropped.
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    FileFilter f;
    f.name = parts[i];
    const std::string& pats = parts[i + 1];
    size_t s = 0;
    for (;;) {
      size_t semi = pats.find(';', s);
      std::string p = Trim(pats.substr(s, semi == std::string::npos ? std::string::npos : semi - s));
      if (!p.empty()) f.patterns.push_back(p);
      if (semi == std::string::npos) break;
      s = semi + 1;
    }
    if (!f.patterns.empty()) out.push_back(std::move(f));
  }
  return out;
}

}  // namespace plat
