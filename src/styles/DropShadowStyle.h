// The drop shadow: the shape's blurred coverage behind it, offset by a distance along
// an angle.
#pragma once

#include <cmath>

#include "styles/OffsetShadow.h"
#include "styles/StyleRecord.h"

class LxOutline;
class VectorSink;

class DropShadowStyle : public OffsetShadow, public StyleRecord<DropShadowStyle> {
 public:
  float spread = 0;

  DropShadowStyle() : OffsetShadow(HslColor{0, 0, 0}, 0.3f, 2.0f, 3.0f, static_cast<float>(M_PI / 6)) {}
  DropShadowStyle(const DropShadowStyle& o) : DropShadowStyle() { *this = o; }
  DropShadowStyle& operator=(const DropShadowStyle& o) {
    OffsetShadow::operator=(o);
    spread = o.spread;
    return *this;
  }

  // The stored fields in archive order (group "outshad"); see SoftEffect::SharedFields.
  template <class F>
  static void Fields(F&& f) {
    using enum FieldKind;
    using enum CompareWhen;
    SharedFields(f);
    f({"spread", kNumber, kShown}, &DropShadowStyle::spread);
    f({"distance", kNumber, kShown}, &DropShadowStyle::distance);
    f({"angle", kAngle, kShown}, &DropShadowStyle::angle);
  }

  // Radius and offset through the style matrix; when enabled, bounds take in the
  // padded box moved by the offset and widened by two blur margins.
  void Update(const Matrix4& S, IRect& bounds, const IRect& padded);
  // Behind what the shape's image holds (mode 2), from the shape's coverage ai over
  // rclip.
  void Render(SImage& img, IPoint offset, const LxAlpha& ai, const IRect& rclip, float objOpacity) const;
  // An embedded picture of the shadow of ol. 0.
  int Export(VectorSink* svg, const LxOutline& ol, float objOpacity) const;
  void MakeTable(uint8_t table[256], float objOpacity) const;
};
