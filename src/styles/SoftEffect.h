// The fields that the drop shadow, the outer glow, the inner shadow and the inner
// glow share: enable flag, colour, opacity and blur size (key value / 4, in
// document units).
#pragma once

#include <cstdint>
#include <string>

#include "frame/Matrix4.h"
#include "frame/Types.h"
#include "raster/ComposeModes.h"
#include "styles/StyleField.h"
#include "styles/StyleParam.h"

class LxAlpha;
class SImage;

class SoftEffect {
 public:
  int32_t enable = 0;
  HslColor color;
  float opacity;
  float size;

  // ---- derived, never stored or compared ----
  float r = 0;   // device blur radius: the style matrix's scale times size
  IRect work;    // device area of the effect's masks for the current render

  // The blur radius capped at 100 pixels, and the margin unit: it rounded, at least 1.
  float CappedRadius() const { return r < 100 ? r : 100; }
  int Margin() const;

 protected:
  SoftEffect(HslColor c, float op, float sz) : color(c), opacity(op), size(sz) {}
  // The shared fields in archive order, first in every list of the four effects: a
  // disabled effect compares nothing more, an invisible one nothing beyond its opacity.
  template <class F>
  static void SharedFields(F&& f) {
    using enum FieldKind;
    using enum CompareWhen;
    f({"enable", kInteger}, &SoftEffect::enable);
    f({"color", kColor, kShown}, &SoftEffect::color);
    f({"opacity", kNumber, kEnabled, 0.01}, &SoftEffect::opacity);
    f({"size", kNumber, kShown, 0.25}, &SoftEffect::size);
  }
  // The opacity table of the tone curve through (0, 0), (0.02, x1 -> 0.02),
  // (x2 -> 0.98), (1, 1): table[i] = trunc(objOpacity * v * opacity), v = g or 255 - g.
  void Table(uint8_t table[256], float objOpacity, double x1, double x2, bool inverted) const;
  // Blurs the shape's coverage (ai over rclip) over the working rectangle.
  bool BlurredCoverage(const LxAlpha& ai, const IRect& rclip, LxAlpha& out) const;
  // Paints the blurred coverage through table into img (behind or atop), moved by
  // (dx, dy); nothing when disabled or without a working rectangle.
  void PaintCoverage(SImage& img, IPoint offset, const LxAlpha& ai, const IRect& rclip, const uint8_t table[256],
                     int dx, int dy, MaskMode mode) const;
  // The inner effects' export: ol's coverage over its GetRect(3 * margin), as far as it
  // reaches into the picture si (whose device frame is frame), blurred, painted over si
  // through table, moved by (dx, dy). 0 or 1.
  int PaintOutline(SImage& si, const IRect& frame, const class LxOutline& ol, const uint8_t table[256], int dx,
                   int dy) const;
  // The colour, opaque.
  uint32_t Opaque() const;
};
