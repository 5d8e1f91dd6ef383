// The gloss: a highlight region over the object, shaped by four points and shaded by
// a gradient. Its opacity is the lightness of a colour, so that colour operations on
// a selection shift it like any other colour.
#pragma once

#include <array>
#include <string>

#include "frame/Types.h"
#include "styles/StyleParam.h"

class ArchiveIn;
class ArchiveOut;

class GlossStyle {
 public:
  static constexpr int32_t kVersion = 2;
  using Shape = std::array<Vec3f, 4>;

  int32_t enable = 0;
  HslColor color{0, 0, 120};  // lightness = opacity * 240; hue and saturation stay 0
  float rotate = 0;           // degrees
  float grad = 0.5f;
  float grada = 0;            // degrees
  Shape shape{{{-1000, 500, 0}, {-500, -500, 0}, {500, -500, 0}, {1000, 500, 0}}};

  // Get answers the enable flag for a known field (0 for an unknown one).
  int GetParam(const std::string& field, ParamValue& v);
  bool SetParam(const std::string& field, ParamValue v);
  bool IsEqual(const GlossStyle& o) const;
  void Write(ArchiveOut& ar) const;
  // Reads versions 1 and 2 (version 1 holds the opacity as a fraction).
  int Read(ArchiveIn& ar);
};
