// The outer glow: the shape's grown, blurred coverage behind it.
#pragma once

#include "styles/SoftEffect.h"

class OuterGlowStyle : public SoftEffect {
 public:
  static constexpr int32_t kVersion = 1;

  float spread = 0;

  OuterGlowStyle() : SoftEffect(HslColor{0, 240, 120}, 0.75f, 5.0f) {}

  // Get answers the enable flag for a known field (0 for an unknown one).
  int GetParam(const std::string& field, ParamValue& v);
  bool SetParam(const std::string& field, ParamValue v);
  bool IsEqual(const OuterGlowStyle& o) const;
  void Write(ArchiveOut& ar) const;
  int Read(ArchiveIn& ar);
};
