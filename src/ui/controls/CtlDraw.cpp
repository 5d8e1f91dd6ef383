/*
 * Implements CtlDraw on SImage buffers of img.w × img.h 32-bit pixels, row after row, with colour
 * in bytes 0–2 and alpha in byte 3. Every line helper returns at once on a null buffer, or on a
 * row or column outside the image. It clips its span to the image, so an empty or reversed span
 * draws nothing. Bevel is built on shaded lines, the ramps on blended one-pixel spans, and the
 * swatch on Checker plus FillGradient.
 */
#include "ui/controls/CtlDraw.h"

#include <algorithm>
#include <new>
#include <vector>

#include "frame/CallTrace.h"
#include "raster/Gradient.h"
#include "raster/PixelKernels.h"

namespace ui {

namespace {

// Byte 0 is the lowest; byte 3 is alpha.
inline int Byte(uint32_t v, int i) { return int((v >> (8 * i)) & 0xFF); }

// One pixel of BlendHLine / BlendVLine.
inline uint32_t BlendOne(uint32_t px, uint32_t argb) {
  // Example of one channel: pixel 100, argb 200 with alpha 128 gives (200*128 + 100*127) / 255 =
  // 150. A pixel alpha of 200 becomes min(255, 328) = 255.
  int a = Byte(argb, 3);
  uint32_t out = 0;
  for (int i = 0; i < 3; i++) {
    int c = (Byte(argb, i) * a + Byte(px, i) * (255 - a)) / 255;
    out |= uint32_t(c) << (8 * i);
  }
  int alpha = std::min(255, Byte(px, 3) + a);
  return out | uint32_t(alpha) << 24;
}

// An allocation failure is reported as FatalReport::kNoMemory, and the caller draws nothing.
bool AllocateRamp(std::vector<uint32_t>& ramp, int m) {
  try {
    ramp.resize(static_cast<size_t>(m));
  } catch (const std::bad_alloc&) {
    FatalReport::Raise(0, FatalReport::kNoMemory);
    return false;
  }
  return true;
}

// One pixel of ShadeHLine / ShadeVLine.
inline uint32_t ShadeOne(uint32_t px, int d) {
  // Alpha starts at 255, so a shaded pixel is always opaque. Colour bytes clamp, so 250 + 20 gives
  // 255 and 10 - 20 gives 0.
  uint32_t out = 0xFF000000u;
  for (int i = 0; i < 3; i++) out |= uint32_t(std::clamp(Byte(px, i) + d, 0, 255)) << (8 * i);
  return out;
}

}  // namespace

void CtlDraw::Checker(SImage& img, const IRect& r, int cell) {
  // Drawing is clipped to the image, but the squares are counted from r's corner, so the light one
  // stays at r's top-left even when r starts off the image.
  IRect c = IRect::Intersect(r, IRect{0, 0, img.w, img.h});
  if (!img.buf || c.IsEmpty() || cell <= 0) return;
  for (int y = c.top; y < c.bottom; y++) {
    uint32_t* row = img.buf + size_t(y) * img.w;
    // Inside the clipped area y is never above r.top, so the difference is non-negative and the
    // division truncates the right way. Example: cell 4, r.top 10, y 13 gives 0 and y 14 gives 1.
    int64_t ry = (int64_t(y) - r.top) / cell;
    for (int x = c.left; x < c.right; x++) {
      int64_t rx = (int64_t(x) - r.left) / cell;
      // An even sum of cell indices is light.
      row[x] = ((rx + ry) & 1) ? 0xFF808080u : 0xFFE6E6E6u;
    }
  }
}

void CtlDraw::GradientSwatch(SImage& img, const Gradient& g, const IRect& r, int cell) {
  Checker(img, r, cell);
  // A copy, so the caller's gradient is untouched.
  Gradient ramp = g;
  ramp.rct = r;
  // The ramp runs horizontally along the middle row: r {10, 20, 110, 40} goes from (10, 30) to
  // (109, 30).
  ramp.from = IPoint{r.left, (r.top + r.bottom) / 2};
  ramp.to = IPoint{r.right - 1, (r.top + r.bottom) / 2};
  FillGradient(img, ramp);
}

void CtlDraw::Darken(SImage& img) {
  if (!img.buf) return;
  // The pixel count is taken in size_t.
  raster::kernels::Darken(img.buf, size_t(img.w) * size_t(img.h));
}

void CtlDraw::HLine(SImage& img, int y, int x0, int x1, uint32_t colour) {
  if (!img.buf || y < 0 || y >= img.h) return;
  x0 = std::max(x0, 0);
  x1 = std::min(x1, img.w);
  uint32_t* row = img.buf + size_t(y) * img.w;
  if (x0 < x1) std::fill(row + x0, row + x1, colour);
}

void CtlDraw::VLine(SImage& img, int x, int y0, int y1, uint32_t colour) {
  if (!img.buf || x < 0 || x >= img.w) return;
  y0 = std::max(y0, 0);
  y1 = std::min(y1, img.h);
  // A column step is img.w pixels.
  for (int y = y0; y < y1; y++) img.buf[size_t(y) * img.w + x] = colour;
}

void CtlDraw::BlendHLine(SImage& img, int y, int x0, int x1, uint32_t argb) {
  if (!img.buf || y < 0 || y >= img.h) return;
  x0 = std::max(x0, 0);
  x1 = std::min(x1, img.w);
  uint32_t* row = img.buf + size_t(y) * img.w;
  // Each pixel keeps its own colour in the mix; the line is not a fill.
  for (int x = x0; x < x1; x++) row[x] = BlendOne(row[x], argb);
}

void CtlDraw::BlendVLine(SImage& img, int x, int y0, int y1, uint32_t argb) {
  if (!img.buf || x < 0 || x >= img.w) return;
  y0 = std::max(y0, 0);
  y1 = std::min(y1, img.h);
  for (int y = y0; y < y1; y++) {
    uint32_t& p = img.buf[size_t(y) * img.w + x];
    p = BlendOne(p, argb);
  }
}

void CtlDraw::ShadeHLine(SImage& img, int y, int x0, int x1, int d) {
  if (!img.buf || y < 0 || y >= img.h) return;
  x0 = std::max(x0, 0);
  x1 = std::min(x1, img.w);
  uint32_t* row = img.buf + size_t(y) * img.w;
  for (int x = x0; x < x1; x++) row[x] = ShadeOne(row[x], d);
}

void CtlDraw::ShadeVLine(SImage& img, int x, int y0, int y1, int d) {
  if (!img.buf || x < 0 || x >= img.w) return;
  y0 = std::max(y0, 0);
  y1 = std::min(y1, img.h);
  for (int y = y0; y < y1; y++) {
    uint32_t& p = img.buf[size_t(y) * img.w + x];
    p = ShadeOne(p, d);
  }
}

void CtlDraw::Bevel(SImage& img, const IRect& r, int edges, int style, int d) {
  // The style table gives the shade of the lead sides (top, left) and the trail sides (bottom,
  // right).
  if (r.IsEmpty()) return;
  int lead, trail;  // top and left, bottom and right
  switch (style) {
    case 0: lead = d; trail = -d; break;
    case 1: lead = -d; trail = d; break;
    case 2: lead = trail = -d; break;
    default: lead = trail = d; break;
  }
  // Shading adds, so a corner shaded twice would move by 2d. Here the top row takes the top-left
  // corner, the right column the top-right, the bottom row the bottom-right and the left column
  // the bottom-left. The top-right corner gets trail and the bottom-left gets lead.
  if (edges == 15) {
    // Each corner once: the sides take turns round the frame.
    ShadeVLine(img, r.left, r.top + 1, r.bottom, lead);
    ShadeHLine(img, r.top, r.left, r.right - 1, lead);
    ShadeVLine(img, r.right - 1, r.top, r.bottom - 1, trail);
    ShadeHLine(img, r.bottom - 1, r.left + 1, r.right, trail);
    return;
  }
  // Other edge sets draw full sides, so two chosen sides that meet share a corner shaded by both.
  if (edges & 1) ShadeHLine(img, r.top, r.left, r.right, lead);
  if (edges & 2) ShadeHLine(img, r.bottom - 1, r.left, r.right, trail);
  if (edges & 4) ShadeVLine(img, r.left, r.top, r.bottom, lead);
  if (edges & 8) ShadeVLine(img, r.right - 1, r.top, r.bottom, trail);
}

void CtlDraw::Bevel2(SImage& img, const IRect& r, int edges, int outer, int inner, int d) {
  Bevel(img, r, edges, outer, d);
  // The inner ring is r inset one pixel on each side: {0, 0, 20, 10} becomes {1, 1, 19, 9}.
  Bevel(img, IRect{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, edges, inner, d);
}

void CtlDraw::RampHLine(SImage& img, int y, int n, uint32_t c0, uint32_t c1, float curve) {
  // Only 2m pixels are drawn from the image's column 0: n 7 gives m 3 and six pixels, and n below
  // 2 draws nothing.
  int m = n / 2;
  if (!img.buf || m <= 0 || y < 0 || y >= img.h) return;
  std::vector<uint32_t> ramp;
  if (!AllocateRamp(ramp, m)) return;
  // A failed allocation has already been reported, and nothing is drawn.
  raster::MakeRamp(ramp.data(), m, c0, c1, curve);
  // The pixels are drawn one by one through BlendHLine so each ramp colour's alpha applies. For m
  // 3 the order is ramp 0, 1, 2, 2, 1, 0.
  for (int j = 0; j < m; j++) BlendHLine(img, y, j, j + 1, ramp[j]);
  for (int j = 0; j < m; j++) BlendHLine(img, y, m + j, m + j + 1, ramp[m - 1 - j]);
}

void CtlDraw::RampVLine(SImage& img, int x, int n, uint32_t c0, uint32_t c1, float curve) {
  int m = n / 2;
  if (!img.buf || m <= 0 || x < 0 || x >= img.w) return;
  std::vector<uint32_t> ramp;
  if (!AllocateRamp(ramp, m)) return;
  raster::MakeRamp(ramp.data(), m, c0, c1, curve);
  // The same as RampHLine down column x from row 0.
  for (int j = 0; j < m; j++) BlendVLine(img, x, j, j + 1, ramp[j]);
  for (int j = 0; j < m; j++) BlendVLine(img, x, m + j, m + j + 1, ramp[m - 1 - j]);
}

}  // namespace ui
