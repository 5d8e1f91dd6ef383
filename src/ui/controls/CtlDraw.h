// CtlDraw: the pixel helpers that every owner-drawn control paints with: lines, shaded
// and blended lines, bevels, ramps and the checker board under transparent colours.
// They work on a window's SImage and clip to it. Shading adds d to the colour bytes
// and makes the pixel opaque; blending mixes a straight colour in by its alpha.
#pragma once

#include <cstdint>

#include "frame/Types.h"
#include "raster/SImage.h"

class Gradient;

namespace ui {

class CtlDraw {
 public:
  // Light (E6E6E6) and dark (808080) squares of cell pixels, light at r's top-left.
  static void Checker(SImage& img, const IRect& r, int cell);
  // A gradient's swatch: its ramp from r's left edge to its right edge over a checker
  // board of cell pixels, which shows through where the gradient is transparent.
  static void GradientSwatch(SImage& img, const Gradient& g, const IRect& r, int cell);
  // Every byte of every pixel * 150 / 256.
  static void Darken(SImage& img);
  // Pixels [x0, x1) of row y, or [y0, y1) of column x, set to colour.
  static void HLine(SImage& img, int y, int x0, int x1, uint32_t colour);
  static void VLine(SImage& img, int x, int y0, int y1, uint32_t colour);
  // The straight colour argb mixed in by its alpha: colour (argb * a + c * (255 - a))
  // / 255, alpha min(255, alpha + a).
  static void BlendHLine(SImage& img, int y, int x0, int x1, uint32_t argb);
  static void BlendVLine(SImage& img, int x, int y0, int y1, uint32_t argb);
  // d added to each colour byte (clamped), alpha 255.
  static void ShadeHLine(SImage& img, int y, int x0, int x1, int d);
  static void ShadeVLine(SImage& img, int x, int y0, int y1, int d);
  // Shades the edges of r (1 top, 2 bottom, 4 left, 8 right; 15 all, each corner
  // once). style 0 raised (top and left lighter by d, bottom and right darker), 1
  // sunken, 2 all darker, other all lighter.
  static void Bevel(SImage& img, const IRect& r, int edges, int style, int d);
  // Bevel of r with style outer and of the ring inside it with style inner.
  static void Bevel2(SImage& img, const IRect& r, int edges, int outer, int inner, int d);
  // Blends n / 2 colours of the ramp from c0 to c1 (raster::MakeRamp) from the start
  // of row y (column x), then the same ramp back.
  static void RampHLine(SImage& img, int y, int n, uint32_t c0, uint32_t c1, float curve);
  static void RampVLine(SImage& img, int x, int n, uint32_t c0, uint32_t c1, float curve);
};

}  // namespace ui
