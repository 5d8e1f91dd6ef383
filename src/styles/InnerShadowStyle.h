// The inner shadow: the shape's coverage, offset and inverted, painted inside it.
#pragma once

#include <cmath>

#include "styles/OffsetShadow.h"
#include "styles/StyleRecord.h"

class LxOutline;

class InnerShadowStyle : public OffsetShadow, public StyleRecord<InnerShadowStyle> {
 public:
  float choke = 50;

  InnerShadowStyle() : OffsetShadow(HslColor{0, 0, 0}, 0.5f, 1.0f, 2.0f, static_cast<float>(M_PI / 4)) {}
  InnerShadowStyle(const InnerShadowStyle& o) : InnerShadowStyle() { *this = o; }
  InnerShadowStyle& operator=(const InnerShadowStyle& o) {
    OffsetShadow::operator=(o);
    choke = o.choke;
    return *this;
  }

  // The stored fields in archive order (group "inshad"); see SoftEffect::SharedFields.
  template <class F>
  static void Fields(F&& f) {
    using enum FieldKind;
    using enum CompareWhen;
    SharedFields(f);
    f({"choke", kNumber, kShown}, &InnerShadowStyle::choke);
    f({"distance", kNumber, kShown}, &InnerShadowStyle::distance);
    f({"angle", kAngle, kShown}, &InnerShadowStyle::angle);
  }

  // Radius and offset through the style matrix (the shadow stays inside the shape).
  void Update(const Matrix4& S) { UpdateOffset(S); }
  // Nothing before the shape's coverage area is known (rclip empty).
  void ClipInside(const IRect& A, const IRect& padded, IRect& rclip) {
    if (rclip.IsEmpty()) {
      work = IRect{};
      return;
    }
    Clip(A, padded, rclip);
  }
  // Atop the shape's own pixels, strongest where the moved coverage is empty.
  void Render(SImage& img, IPoint offset, const LxAlpha& ai, const IRect& rclip, float objOpacity) const;
  // Into the shape's effect picture si, whose device frame is frame. 0.
  int ExportCr(SImage& si, const IRect& frame, const LxOutline& ol, float objOpacity) const;
  void MakeTable(uint8_t table[256], float objOpacity) const;
};
