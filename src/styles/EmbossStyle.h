// The emboss: light and shade from the shape's blurred coverage read as heights.
#pragma once

#include <cmath>
#include <string>

#include "styles/StyleParam.h"

class ArchiveIn;
class ArchiveOut;

class EmbossStyle {
 public:
  static constexpr int32_t kVersion = 1;

  int32_t enable = 0;
  float depth = 255;      // key value * 2.55
  float size = 1;
  float angle = static_cast<float>(M_PI / 2);
  float soften = 1;
  int32_t contour = 3;    // "Linear" 0 .. "Gaussian" 7; 3 "U-shape"

  // Get answers the enable flag for a known field (0 for an unknown one).
  int GetParam(const std::string& field, ParamValue& v);
  bool SetParam(const std::string& field, ParamValue v);
  bool IsEqual(const EmbossStyle& o) const;
  // version, enable, depth, size, soften, angle, contour
  void Write(ArchiveOut& ar) const;
  int Read(ArchiveIn& ar);
};
