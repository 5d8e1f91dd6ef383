// The fill record of a layer style: solid colour, linear or radial gradient.
#pragma once

#include <cmath>
#include <string>

#include "raster/Gradient.h"
#include "styles/StyleParam.h"

class ArchiveIn;
class ArchiveOut;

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
};
