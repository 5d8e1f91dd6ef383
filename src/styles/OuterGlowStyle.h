// The outer glow: the shape's grown, blurred coverage behind it.
#pragma once

#include "geometry/LxOutline.h"
#include "styles/SoftEffect.h"
#include "styles/StyleRecord.h"

class VectorSink;

class OuterGlowStyle : public SoftEffect, public StyleRecord<OuterGlowStyle> {
 public:
  static constexpr int32_t kVersion = 1;

  float spread = 0;

  // ---- derived ----
  LxOutline grown;  // the shape's device outline grown outward by the spread
  IRect full;       // device rectangle of the grown outline with the blur margin

  OuterGlowStyle() : SoftEffect(HslColor{0, 240, 120}, 0.75f, 5.0f) {}
  // Copies the stored fields; the grown outline is derived and not copied.
  OuterGlowStyle(const OuterGlowStyle& o) : OuterGlowStyle() { *this = o; }
  OuterGlowStyle& operator=(const OuterGlowStyle& o);

  // The stored fields in archive order (group "outglow"); see SoftEffect::SharedFields.
  template <class F>
  static void Fields(F&& f) {
    using enum FieldKind;
    using enum CompareWhen;
    SharedFields(f);
    f({"spread", kNumber, kShown}, &OuterGlowStyle::spread);
  }

  // Grows ol by the spread (object matrix G) and widens bounds by the glow. A glow
  // that cannot be grown stays empty and draws nothing.
  void Update(const Matrix4& S, const Matrix4& G, const LxOutline& ol, IRect& bounds);
  // The working rectangle within the visible area A; empty when too small to blur.
  void Clip(const IRect& A);
  // Behind what the shape's image holds, or replacing into an export picture.
  void Render(float objOpacity, SImage& img, IPoint offset, MaskMode mode);
  // An embedded picture of the glow. 0.
  int Export(VectorSink* svg, float objOpacity);
  void MakeTable(uint8_t table[256], float objOpacity) const;
};
