// The fill record of a layer style: solid colour, linear or radial gradient.
#pragma once

#include <cmath>
#include <string>

#include "frame/Matrix4.h"
#include "frame/Types.h"
#include "raster/Gradient.h"
#include "styles/StyleParam.h"

class ArchiveIn;
class ArchiveOut;
class LxAlpha;
class SImage;
class VectorSink;

class FillStyle {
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

  // Field of group "gradient". Get answers 1 for a known field (0 otherwise) and
  // puts the key value in v; Set returns whether the field was known.
  int GetParam(const std::string& field, ParamValue& v);
  bool SetParam(const std::string& field, ParamValue v);
  bool IsEqual(const FillStyle& o) const;
  void Write(ArchiveOut& ar) const;
  // 1, or 0 for a block of a newer version (nothing read past the version then).
  int Read(ArchiveIn& ar);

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
