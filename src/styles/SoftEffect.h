// The fields that the drop shadow, the outer glow, the inner shadow and the inner
// glow share: enable flag, colour, opacity and blur size (key value / 4, in
// document units).
#pragma once

#include <cstdint>
#include <string>

#include "frame/Matrix4.h"
#include "frame/Types.h"
#include "raster/ComposeModes.h"
#include "styles/StyleParam.h"

class ArchiveIn;
class ArchiveOut;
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
  // The shared fields; true when field was one of them.
  bool GetShared(const std::string& field, ParamValue& v);
  bool SetShared(const std::string& field, ParamValue v);
  // Equal enable flags, and both disabled, or equal opacities and (both 0, or near
  // colours and equal sizes, then rest()).
  template <class Rest>
  bool EqualShared(const SoftEffect& o, Rest rest) const {
    if (enable != o.enable) return false;
    if (!enable) return true;
    if (opacity != o.opacity) return false;
    if (opacity == 0) return true;
    return ColorNear(color, o.color) && size == o.size && rest();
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
  // The inner effects' export: ol's coverage over its GetRect(3 * margin), blurred, painted
  // over si (whose frame is ol's GetRect(0)) through table, moved by (dx, dy). 0 or 1.
  int PaintOutline(SImage& si, const class LxOutline& ol, const uint8_t table[256], int dx, int dy) const;
  // The colour, opaque.
  uint32_t Opaque() const;
  // version, enable, colour, opacity, size
  void WriteShared(ArchiveOut& ar, int32_t version) const;
  // 0 for a newer version.
  int ReadShared(ArchiveIn& ar, int32_t version);
};
