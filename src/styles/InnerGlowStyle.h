// The inner glow: light inside the shape, from its edges or from its centre.
#pragma once

#include "styles/SoftEffect.h"
#include "styles/StyleRecord.h"

class LxOutline;

class InnerGlowStyle : public SoftEffect, public StyleRecord<InnerGlowStyle> {
 public:
  static constexpr int32_t kVersion = 1;

  float choke = 50;
  int32_t style = 0;  // "Edge" 0, "Center" 1

  InnerGlowStyle() : SoftEffect(HslColor{0, 120, 240}, 0.75f, 1.0f) {}

  // The stored fields in archive order (group "inglow"); see SoftEffect::SharedFields.
  template <class F>
  static void Fields(F&& f) {
    using enum FieldKind;
    using enum CompareWhen;
    SharedFields(f);
    f({"choke", kNumber, kShown}, &InnerGlowStyle::choke);
    f({"style", kInteger, kShown}, &InnerGlowStyle::style);
  }

  void Update(const Matrix4& S) { r = S.Scale() * size; }
  // The working rectangle: the padded box within the visible area; widens rclip.
  void Clip(const IRect& A, const IRect& padded, IRect& rclip);
  // Atop the shape's own pixels: "Edge" runs inward from the edges, "Center" fills the
  // middle.
  void Render(SImage& img, IPoint offset, const LxAlpha& ai, const IRect& rclip, float objOpacity) const;
  // Into the shape's effect picture si, whose device frame is frame. 0.
  int ExportCr(SImage& si, const IRect& frame, const LxOutline& ol, float objOpacity) const;
  void MakeTable(uint8_t table[256], float objOpacity) const;
};
