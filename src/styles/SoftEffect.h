// The fields that the drop shadow, the outer glow, the inner shadow and the inner
// glow share: enable flag, colour, opacity and blur size (key value / 4, in
// document units).
#pragma once

#include <string>

#include "styles/StyleParam.h"

class ArchiveIn;
class ArchiveOut;

class SoftEffect {
 public:
  int32_t enable = 0;
  HslColor color;
  float opacity;
  float size;

 protected:
  SoftEffect(HslColor c, float op, float sz) : color(c), opacity(op), size(sz) {}
  // The shared fields; true when field was one of them.
  bool GetShared(const std::string& field, ParamValue& v);
  bool SetShared(const std::string& field, ParamValue v);
  // Equal enable flags, and both disabled, or equal opacities and (both 0, or near
  // colours and equal sizes, then rest()).
  template <class Rest>
  bool EqualShared(const SoftEffect& o, Rest rest) const {
    if (enable != o.enable) return false;
    if (!enable) return true;
    if (opacity != o.opacity) return false;
    if (opacity == 0) return true;
    return ColorNear(color, o.color) && size == o.size && rest();
  }
  // version, enable, colour, opacity, size
  void WriteShared(ArchiveOut& ar, int32_t version) const;
  // 0 for a newer version.
  int ReadShared(ArchiveIn& ar, int32_t version);
};
