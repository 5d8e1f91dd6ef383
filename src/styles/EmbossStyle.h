// The emboss: light and shade from the shape's blurred coverage read as heights.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "frame/Matrix4.h"
#include "frame/Types.h"
#include "styles/StyleParam.h"
#include "styles/StyleRecord.h"

class LxAlpha;
class LxOutline;
class SImage;

class EmbossStyle : public StyleRecord<EmbossStyle> {
 public:
  static constexpr int32_t kVersion = 1;

  int32_t enable = 0;
  float depth = 255;      // key value * 2.55
  float size = 1;
  float angle = static_cast<float>(M_PI / 2);
  float soften = 1;
  int32_t contour = 3;    // "Linear" 0 .. "Gaussian" 7; 3 "U-shape"

  // The stored fields in archive order (group "emboss"; the soften comes before the
  // angle): a disabled emboss compares nothing more.
  template <class F>
  static void Fields(F&& f) {
    using enum FieldKind;
    using enum CompareWhen;
    f({"enable", kInteger}, &EmbossStyle::enable);
    f({"depth", kNumber, kEnabled, 2.55, nullptr, 0, 150}, &EmbossStyle::depth);
    f({"size", kNumber, kEnabled, 1, nullptr, 1, 10}, &EmbossStyle::size);
    f({"soften", kNumber, kEnabled, 1, nullptr, 1, 10}, &EmbossStyle::soften);
    f({"angle", kAngle, kEnabled}, &EmbossStyle::angle);
    f({"contour", kInteger, kEnabled, 1, nullptr, 0, 7}, &EmbossStyle::contour);
  }

  // ---- derived, never stored or compared ----
  float dsize = 0, dangle = 0, dsoften = 0;  // through the style matrix
  IRect work;

  void Update(const Matrix4& S);
  // The device soften is held below this many pixels (soften 10 at zoom 100).
  static constexpr float kMaxSoften = 1000;
  // The blur radius: the soften plus the extras of deep and wavy contours.
  float BlurRadius() const;
  // The working rectangle for visible area A and the padded box; widens rclip.
  void Clip(const IRect& A, const IRect& padded, IRect& rclip);
  // Shades what the shape's image holds inside the shape.
  void Render(SImage& img, IPoint offset, const LxAlpha& ai, const IRect& rclip, float objOpacity) const;
  // heights[i] = trunc(C(i / 255) * objOpacity * depth). False for an unknown contour
  // (a failed check).
  bool Heights(int32_t heights[256], float objOpacity) const;
};
