// The stroke record: a band along the outline (centre, outside or inside) painted
// with a colour or a gradient.
#pragma once

#include <string>

#include "frame/Matrix4.h"
#include "frame/Types.h"
#include "geometry/LxOutline.h"
#include "raster/Gradient.h"
#include "styles/StyleParam.h"

class ArchiveIn;
class ArchiveOut;
class SImage;
class VectorSink;

class StrokeStyle {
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

  // Field of group "stroke". Get answers the enable flag for a known field (0 for an
  // unknown one) and puts the key value in v; Set returns whether it was known.
  int GetParam(const std::string& field, ParamValue& v);
  bool SetParam(const std::string& field, ParamValue v);
  bool IsEqual(const StrokeStyle& o) const;
  void Write(ArchiveOut& ar) const;
  int Read(ArchiveIn& ar);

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
