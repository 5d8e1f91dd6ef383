// The stroke record: a band along the outline (centre, outside or inside) painted
// with a colour or a gradient.
#pragma once

#include <string>

#include "frame/Matrix4.h"
#include "frame/Types.h"
#include "geometry/LxOutline.h"
#include "raster/Gradient.h"
#include "styles/StyleParam.h"
#include "styles/StyleRecord.h"

class SImage;
class VectorSink;

class StrokeStyle : public StyleRecord<StrokeStyle> {
 public:
  static constexpr int32_t kVersion = 1;

  int32_t enable = 0;
  int32_t style = 1;           // position: "Center" 0, "Outside" 1, "Inside" 2
  int32_t fill = 0;            // as the fill's type
  float opacity = 1.0f;
  float size = 5.0f;           // width in document units
  HslColor color{0, 0, 0};     // black
  Gradient gd;                 // black at 0 to white at 1
  float gangle = 0;
  float gscale = 1.0f;

  StrokeStyle();
  // Copies the stored fields; the band is derived and not copied.
  StrokeStyle(const StrokeStyle& o) { *this = o; }
  StrokeStyle& operator=(const StrokeStyle& o);

  // The stored fields in archive order (StyleRecord derives the block, equality and
  // the keys of group "stroke"): a disabled stroke compares nothing more, an invisible
  // one nothing beyond its opacity, then the fill type decides whether the colour or
  // the gradient fields count.
  template <class F>
  static void Fields(F&& f) {
    using enum FieldKind;
    using enum CompareWhen;
    f({"enable", kInteger}, &StrokeStyle::enable);
    f({"style", kInteger, kShown, 1, nullptr, 0, 2}, &StrokeStyle::style);
    f({"fill", kInteger, kShown, 1, nullptr, 0, 2}, &StrokeStyle::fill);
    f({"opacity", kNumber, kEnabled, 0.01}, &StrokeStyle::opacity);
    f({"size", kNumber, kShown, 1, nullptr, 1, 100}, &StrokeStyle::size);
    f({"color", kColor, kSolid}, &StrokeStyle::color);
    f({"gd", kGradient, kGraded}, &StrokeStyle::gd);
    f({"gangle", kAngle, kGraded}, &StrokeStyle::gangle);
    f({"gscale", kNumber, kGraded, 0.01, nullptr, 50, 150}, &StrokeStyle::gscale);
  }

  // ---- drawing; the values below are derived, never stored or compared ----
  LxOutline band;   // the band along the shape's device outline
  float radius = 0; // half the band's width, 26.6 units
  Vec3f p0, p1;     // gradient points in device pixels
  IRect rect;       // device rectangle of the band

  // Builds the band of ol (device outline) for the object matrix G and widens bounds by
  // it. A band the stroker cannot build stays empty and draws nothing.
  void Update(const Matrix4& G, const LxOutline& ol, IRect& bounds, float a, float b);
  // Paints the band into the shape's image: "Center" over, "Outside" behind, "Inside"
  // atop what is drawn. 0, or the failed step's code.
  int Render(float objOpacity, SImage& img, IPoint offset);
  // The band as a filled path. 0.
  int Export(VectorSink* svg, float objOpacity);
};
