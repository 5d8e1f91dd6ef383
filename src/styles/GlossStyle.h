// The gloss: a highlight region over the object, shaped by four points and shaded by
// a gradient. Its opacity is the lightness of a colour, so that colour operations on
// a selection shift it like any other colour.
#pragma once

#include <array>
#include <string>

#include "frame/Matrix4.h"
#include "frame/Types.h"
#include "geometry/LxOutline.h"
#include "styles/StyleParam.h"
#include "styles/StyleRecord.h"

class SImage;
class VectorSink;

class GlossStyle : public StyleRecord<GlossStyle> {
 public:
  static constexpr int32_t kVersion = 2;
  using Shape = std::array<Vec3f, 4>;

  int32_t enable = 0;
  HslColor color{0, 0, 120};  // lightness = opacity * 240; hue and saturation stay 0
  float rotate = 0;           // degrees
  float grad = 0.5f;
  float grada = 0;            // degrees
  Shape shape{{{-1000, 500, 0}, {-500, -500, 0}, {500, -500, 0}, {1000, 500, 0}}};

  GlossStyle() = default;
  // Copies the stored fields; the device region is derived and not copied.
  GlossStyle(const GlossStyle& o) { *this = o; }
  GlossStyle& operator=(const GlossStyle& o);

  // The stored fields in archive order (group "glitter"); all of them always compare.
  // The archive, the equality and the key "opacity" (key value = lightness / 2.4) take
  // the colour's lightness alone; the design form keeps the whole colour.
  template <class F>
  static void Fields(F&& f) {
    using enum FieldKind;
    using enum CompareWhen;
    f({"enable", kInteger}, &GlossStyle::enable);
    f({"color", kLightness, kAlways, 2.4, "opacity"}, &GlossStyle::color);
    f({"rotate", kNumber, kAlways, 1, nullptr, -180, 180}, &GlossStyle::rotate);
    f({"grad", kNumber, kAlways, 0.01}, &GlossStyle::grad);
    f({"grada", kNumber, kAlways, 1, nullptr, 0, 360}, &GlossStyle::grada);
    f({"shape", kPoints}, &GlossStyle::shape);
  }
  // Reads versions 1 and 2 (version 1 holds the opacity as a fraction).
  [[nodiscard]] bool Read(ArchiveIn& ar);

  // The presets of the style editor's "Shape Presets:" list, 1 .. 7 ("Custom" 0 sets
  // nothing): shape, opacity, rotate, grad and grada at once.
  void ApplyPreset(int preset);

  // ---- derived, never stored or compared ----
  LxOutline region;  // the highlight's region in device space
  IRect rect;        // its pixel rectangle
  Vec3f p0, p1;      // gradient points in device pixels

  // The region above the curve of the four shape points within the square of +-1500
  // units (26.6 values of gloss units; the box of the object is +-1000).
  static void BuildRegion(const Shape& shape, LxOutline& out);
  // Device region and gradient points for half extents a, b and the object matrix G.
  void Update(float a, float b, const Matrix4& G);
  // Atop what img holds (mode 3), a white highlight graded along p0 -> p1.
  void Render(float objOpacity, SImage& img, IPoint offset) const;
  // The region as a path filled with white, clipped to mask when given. 0.
  int Export(VectorSink* svg, float gopac, const LxOutline* mask = nullptr) const;
};
