// The inner shadow: the shape's coverage, offset and inverted, painted inside it.
#pragma once

#include <cmath>

#include "styles/OffsetShadow.h"

class InnerShadowStyle : public OffsetShadow {
 public:
  float choke = 50;

  InnerShadowStyle()
      : OffsetShadow(HslColor{0, 0, 0}, 0.5f, 1.0f, 2.0f, static_cast<float>(M_PI / 4), "choke", choke) {}
  InnerShadowStyle(const InnerShadowStyle& o) : InnerShadowStyle() { *this = o; }
  InnerShadowStyle& operator=(const InnerShadowStyle& o) {
    OffsetShadow::operator=(o);
    return *this;
  }
};
