// The inner glow: light inside the shape, from its edges or from its centre.
#pragma once

#include "styles/SoftEffect.h"

class InnerGlowStyle : public SoftEffect {
 public:
  static constexpr int32_t kVersion = 1;

  float choke = 50;
  int32_t style = 0;  // "Edge" 0, "Center" 1

  InnerGlowStyle() : SoftEffect(HslColor{0, 120, 240}, 0.75f, 1.0f) {}

  // Get answers the enable flag for a known field (0 for an unknown one).
  int GetParam(const std::string& field, ParamValue& v);
  bool SetParam(const std::string& field, ParamValue v);
  bool IsEqual(const InnerGlowStyle& o) const;
  void Write(ArchiveOut& ar) const;
  int Read(ArchiveIn& ar);
};
