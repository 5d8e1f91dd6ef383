/*
 * Turns the VectorSink drawing calls into SVG text. Path calls build `path_` as absolute moves and
 * relative segments, and gradient calls build `ghead_`/`gtail_`. A fill or `bclip` then uses up
 * that state and appends an element to `body_`. Identical gradient and clip texts are stored once
 * in `grads_` and `clips_` and referred to as grdN and clpN. `Text()` writes them as defs ahead of
 * the body. The order of calls matters: build the path (or give a rectangle) before a fill, and
 * send `lingrad`/`radgrad` and their stops before `fillgrad`.
 */
#include "output/SvgEx.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "frame/CallTrace.h"
#include "frame/FileUtil.h"
#include "frame/UserMessage.h"
#include "raster/SImage.h"

// Prints with two decimals, then drops trailing zeros and a bare point. For example, 1.5 gives
// "1.50" and then "1.5", and 12 gives "12.00" and then "12".
std::string SvgEx::Num(float v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
  std::string s = buf;
  // The trimming runs only when a point is present, so the zeros of an integer part such as "100"
  // are never removed.
  if (s.find('.') != std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  return s;
}

// Each fraction is scaled to 0..255, rounded and clamped. For example, 0.5 gives 127.5, which
// rounds to 128, and 1.2 gives 306, which is held at 255.
std::string SvgEx::Rgb(float red, float green, float blue) {
  auto c = [](float f) {
    long v = std::lround(static_cast<double>(f) * 255.0);
    return static_cast<int>(std::clamp(v, 0L, 255L));
  };
  char buf[40];
  std::snprintf(buf, sizeof buf, "%d,%d,%d", c(red), c(green), c(blue));
  return buf;
}

// Full opacity writes no attribute at all, since that is the SVG default.
std::string SvgEx::OpacityAttr(float opacity) {
  return opacity == 1.0f ? std::string() : " opacity=\"" + Num(opacity) + "\"";
}

// Numbers are joined by a space unless the next one starts with '-', because the minus sign
// already separates them in path data. For example, {3, -4} gives "3-4" and {3, 4} gives "3 4".
void SvgEx::AppendNumbers(const float* v, int n) {
  for (int i = 0; i < n; i++) {
    std::string s = Num(v[i]);
    if (i > 0 && s[0] != '-') path_ += ' ';
    path_ += s;
  }
}

// A new subpath first closes the one before it with Z. The move itself is absolute and sets the
// current point that the relative commands measure from.
void SvgEx::moveto(float x, float y) {
  if (!path_.empty()) path_ += 'Z';
  path_ += 'M';
  const float v[2] = {x, y};
  AppendNumbers(v, 2);
  cx_ = x;
  cy_ = y;
}

void SvgEx::lineto(float x, float y) {
  path_ += 'l';
  // Relative to the current point. For example, from (10,10) to (13,6) this writes "l3-4".
  const float v[2] = {x - cx_, y - cy_};
  AppendNumbers(v, 2);
  cx_ = x;
  cy_ = y;
}

void SvgEx::conicto(float qx, float qy, float x, float y) {
  path_ += 'q';
  // The control point and the end point are both measured from the segment's start, as SVG's
  // relative 'q' requires, and not from each other.
  const float v[4] = {qx - cx_, qy - cy_, x - cx_, y - cy_};
  AppendNumbers(v, 4);
  cx_ = x;
  cy_ = y;
}

void SvgEx::cubicto(float c1x, float c1y, float c2x, float c2y, float x, float y) {
  path_ += 'c';
  // All three points are offsets from the start point, as SVG's relative 'c' requires.
  const float v[6] = {c1x - cx_, c1y - cy_, c2x - cx_, c2y - cy_, x - cx_, y - cy_};
  AppendNumbers(v, 6);
  cx_ = x;
  cy_ = y;
}

bool SvgEx::epath() {
  path_ += 'Z';
  return true;
}

void SvgEx::lingrad(float x1, float y1, float x2, float y2) {
  // The id "0" is a placeholder that `Text()` swaps for grdN. Assigning a new head also drops the
  // stops of any gradient that was never filled.
  ghead_ = "<linearGradient id=0 gradientUnits=\"userSpaceOnUse\" x1=\"" + Num(x1) + "\" y1=\"" + Num(y1) +
           "\" x2=\"" + Num(x2) + "\" y2=\"" + Num(y2) + "\">";
  gtail_ = "</linearGradient>\n";
}

void SvgEx::radgrad(float cx, float cy, float r) {
  ghead_ = "<radialGradient id=0 gradientUnits=\"userSpaceOnUse\" cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) +
           "\" r=\"" + Num(r) + "\">";
  gtail_ = "</radialGradient>\n";
}

void SvgEx::stop(float offset, float red, float green, float blue, float opacity) {
  // Stops are appended to the open head in the order they are called, so callers must send them in
  // offset order.
  ghead_ += "<stop offset=\"" + Num(offset) + "\" stop-color=\"rgb(" + Rgb(red, green, blue) + ")\"";
  if (opacity != 1.0f) ghead_ += " stop-opacity=\"" + Num(opacity) + "\"";
  ghead_ += "/>";
}

int SvgEx::AddUnique(std::vector<std::string>& list, const std::string& item) {
  auto it = std::find(list.begin(), list.end(), item);
  // A linear search by exact text, so two fills with the same gradient, or two clips with the same
  // path, share one definition.
  if (it != list.end()) return static_cast<int>(it - list.begin());
  list.push_back(item);
  return static_cast<int>(list.size() - 1);
}

namespace {
std::string RectOpen(const IRect& r) {
  return "<rect x=\"" + SvgEx::Num(float(r.left)) + "\" y=\"" + SvgEx::Num(float(r.top)) + "\" width=\"" +
         SvgEx::Num(float(r.right - r.left)) + "\" height=\"" + SvgEx::Num(float(r.bottom - r.top)) + "\"";
}
}  // namespace

void SvgEx::fillgrad(const IRect* rect) {
  // The key is the whole gradient text, stops included. `gtail_` is left as it is because the next
  // `lingrad` or `radgrad` overwrites it.
  const int index = AddUnique(grads_, ghead_ + gtail_);
  ghead_.clear();
  const std::string fill = " fill=\"url(#grd" + std::to_string(index) + ")\"/>\n";
  // With a rectangle, `path_` is left untouched for later use. Without one, the path is written
  // out and cleared.
  if (rect) {
    body_ += RectOpen(*rect) + fill;
  } else {
    body_ += "<path d=\"" + path_ + "\"" + fill;
    path_.clear();
  }
}

void SvgEx::fillsolid(const IRect* rect, float red, float green, float blue, float opacity) {
  const std::string fill = " fill=\"rgb(" + Rgb(red, green, blue) + ")\"" + OpacityAttr(opacity) + "/>\n";
  if (rect) {
    body_ += RectOpen(*rect) + fill;
  } else {
    body_ += "<path d=\"" + path_ + "\"" + fill;
    path_.clear();
  }
}

void SvgEx::fillrect(float x0, float y0, float x1, float y1, float red, float green, float blue, float opacity) {
  body_ += "<rect x=\"" + Num(x0) + "\" y=\"" + Num(y0) + "\" width=\"" + Num(x1 - x0) + "\" height=\"" +
           Num(y1 - y0) + "\" fill=\"rgb(" + Rgb(red, green, blue) + ")\"" + OpacityAttr(opacity) + "/>\n";
}

bool SvgEx::image(SImage& picture, int x, int y) {
  std::string data;
  // When encoding fails, nothing is appended to the body.
  if (!CHECKED_T("si.Enc64Png(dat)", picture.Enc64Png(data))) return false;
  body_ += "<image x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
           std::to_string(picture.w) + "\" height=\"" + std::to_string(picture.h) +
           "\" xlink:href=\"data:image/png;base64," + data + "\"/>\n";
  return true;
}

void SvgEx::bclip() {
  // The current path becomes a clip definition and is used up. The group opened here stays open
  // until the matching `eclip`, so clip calls must nest.
  const int index = AddUnique(clips_, "<path d=\"" + path_ + "\"/>");
  path_.clear();
  body_ += "<g clip-path=\"url(#clp" + std::to_string(index) + ")\">";
}

void SvgEx::eclip() { body_ += "</g>\n"; }

std::string SvgEx::Text() const {
  std::string t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  // A display size of zero falls back to the coordinate size, and the viewBox always keeps the
  // coordinate size.
  const int shown_w = display_w_ > 0 ? display_w_ : width_, shown_h = display_h_ > 0 ? display_h_ : height_;
  t += "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" +
       std::to_string(shown_w) + "px\" height=\"" + std::to_string(shown_h) + "px\" viewBox=\"0 0 " +
       std::to_string(width_) + " " + std::to_string(height_) + "\" version=\"1.1\">\n";
  if (!clips_.empty() || !grads_.empty()) {
    t += "<defs>";
    for (size_t i = 0; i < clips_.size(); i++)
      t += "<clipPath id=\"clp" + std::to_string(i) + "\">" + clips_[i] + "</clipPath>\n";
    for (size_t j = 0; j < grads_.size(); j++) {
      std::string g = grads_[j];
      // Only the first "id=0" in each stored gradient is replaced, which is the one
      // `lingrad`/`radgrad` put in its opening tag.
      const std::string placeholder = "id=0";
      auto at = g.find(placeholder);
      if (at != std::string::npos) g.replace(at, placeholder.size(), "id=\"grd" + std::to_string(j) + "\"");
      t += g;
    }
    t += "</defs>\n";
  }
  t += body_;
  t += "</svg>";
  return t;
}

bool SvgEx::write(const std::string& path) const {
  const std::string text = Text();
  std::string out;
  // The extra sixteenth is only a guess at how many CRs will be added, so most writes avoid
  // reallocation.
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  // On failure the user is told before false is returned.
  if (!FileUtil::WriteAtomic(path, out.data(), out.size())) {
    UserMessage::Show("File could not be saved: " + path);
    return false;
  }
  return true;
}
