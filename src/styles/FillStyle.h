// The fill record of a layer style: solid colour, linear or radial gradient.
#pragma once

#include <cmath>
#include <string>

#include "frame/Matrix4.h"
#include "frame/Types.h"
#include "raster/Gradient.h"
#include "styles/StyleParam.h"
#include "styles/StyleRecord.h"

class LxAlpha;
class SImage;
class VectorSink;

class FillStyle : public StyleRecord<FillStyle> {
 public:
  static constexpr int32_t kVersion = 1;

  int32_t fill = 0;                    // "Solid Color" 0, "Linear Gradient" 1, "Radial Gradient" 2
  HslColor color{0, 240, 120};         // red
  float opacity = 1.0f;
  float angle = static_cast<float>(M_PI / 2);
  float scale = 1.0f;
  float horg = 0;
  float vorg = 0;
  Gradient gd;                         // white at 0 to black at 1

  FillStyle();

  // The stored fields in archive order (StyleRecord derives the block, equality and
  // the keys of group "gradient"): the opacity first decides, then the fill type
  // whether the colour or the gradient fields count.
  template <class F>
  static void Fields(F&& f) {
    using enum FieldKind;
    using enum CompareWhen;
    f({"fill", kInteger, kShown, 1, nullptr, 0, 2}, &FillStyle::fill);
    f({"color", kColor, kSolid}, &FillStyle::color);
    f({"gd", kGradient, kGraded}, &FillStyle::gd);
    f({"opacity", kNumber, kAlways, 0.01}, &FillStyle::opacity);
    f({"angle", kAngle, kGraded}, &FillStyle::angle);
    f({"scale", kNumber, kGraded, 0.01, nullptr, 50, 150}, &FillStyle::scale);
    f({"horg", kNumber, kGraded, 0.01, nullptr, -100, 100}, &FillStyle::horg);
    f({"vorg", kNumber, kGraded, 0.01, nullptr, -100, 100}, &FillStyle::vorg);
  }

  // ---- drawing; the values below are derived, never stored or compared ----
  Vec3f p0, p1;    // gradient points in device pixels
  IRect workrect;  // where the fill is drawn

  // Gradient points from the half extents a, b of the geometry in its unit box and the
  // object matrix G (unit box to device pixels).
  void Update(float a, float b, const Matrix4& G);
  // The fill's area: the shape's padded box within the visible area.
  void Clip(const IRect& padded, const IRect& visible) { workrect = IRect::Intersect(padded, visible); }
  // Paints into the shape's image through its coverage mask (whose device rectangle
  // is maskRect); offset maps device pixels to image pixels. Replaces what is there.
  void Render(SImage& img, IPoint offset, const LxAlpha& mask, const IRect& maskRect, float objOpacity) const;
  // Fills the sink's current path, or box when given. 0.
  int Export(VectorSink* svg, const IRect* box, float objOpacity);
};
