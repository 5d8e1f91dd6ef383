/*
 * Paints a horizontal HSL colour ramp one column at a time, picked by p1 in RampColor, with a
 * four-ring thumb at pos. SetPos and SetHue store their value and repaint only when the window
 * exists.
 */
#include "ui/colors/ColorSliderHSL.h"

#include <algorithm>
#include <cmath>

#include "raster/ColorConv.h"
#include "ui/controls/CtlDraw.h"

namespace ui {

void ColorSliderHSL::SetPos(float p) {
  // Out-of-range values are clamped, so pos always stays in 0..1 for ThumbX.
  pos = std::clamp(p, 0.0f, 1.0f);
  if (Exists()) Invalidate();
}

void ColorSliderHSL::SetHue(float h) {
  hue = h;
  if (Exists()) Invalidate();
}

HslColor ColorSliderHSL::RampColor(float f) const {
  switch (p1) {
    // The hue runs 0..239 across the width, at full saturation and middle lightness.
    case 1: return HslColor{f * 239, 240, 120};
    case 2: return HslColor{hue, f * 240, 120};
    default: {
      // The lightness ramp is shifted by half and wrapped: f 0 gives p 0.5 (lightness 120, the
      // pure colour), f 0.5 gives p 1 (white), f 0.51 gives p 0.01 (near black), and f 1 gives p
      // 0.5 again.
      float p = f + 0.5f;
      if (p > 1) p -= 1;
      return HslColor{hue, 240, p * 240};
    }
  }
}

int ColorSliderHSL::ThumbX() const {
  // Maps pos onto columns 1 to Width()-1; for a width of 102 and pos 0.5 this gives 100 × 0.5 + 1
  // = 51.
  return static_cast<int>(std::lround(static_cast<double>(Width() - 2) * pos + 1));
}

void ColorSliderHSL::Draw(SImage& dc, const IRect& r) {
  const int w = r.Width(), h = r.Height();
  for (int x = 0; x < w; x++) {
    // f makes the first column 0 and the last column 1; a one-column rect uses 0 so it never
    // divides by zero.
    const float f = w > 1 ? static_cast<float>(x) / static_cast<float>(w - 1) : 0.0f;
    CtlDraw::VLine(dc, x, 0, h, HslToRgb(RampColor(f)));
  }
  // The thumb: four nested rectangles, dark and light in turn.
  const int cx = ThumbX();
  // Each ring is one pixel inside the one before, and rings alternate black (even k) and white
  // (odd k).
  for (int k = 0; k < 4; k++)
    Frame(dc, IRect{cx - 4 + k, k, cx + 5 - k, h - k}, (k % 2) ? RGB_MAKE(255, 255, 255) : RGB_MAKE(0, 0, 0));
  Frame(dc, r, RGB_MAKE(100, 100, 100));
}

}  // namespace ui
