// The stroke record: a band along the outline (centre, outside or inside) painted
// with a colour or a gradient.
#pragma once

#include <string>

#include "raster/Gradient.h"
#include "styles/StyleParam.h"

class ArchiveIn;
class ArchiveOut;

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

  // Field of group "stroke". Get answers the enable flag for a known field (0 for an
  // unknown one) and puts the key value in v; Set returns whether it was known.
  int GetParam(const std::string& field, ParamValue& v);
  bool SetParam(const std::string& field, ParamValue v);
  bool IsEqual(const StrokeStyle& o) const;
  void Write(ArchiveOut& ar) const;
  int Read(ArchiveIn& ar);
};
