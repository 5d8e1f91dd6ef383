// The drop shadow: the shape's blurred coverage behind it, offset by a distance along
// an angle.
#pragma once

#include <cmath>

#include "styles/OffsetShadow.h"

class DropShadowStyle : public OffsetShadow {
 public:
  float spread = 0;

  DropShadowStyle()
      : OffsetShadow(HslColor{0, 0, 0}, 0.3f, 2.0f, 3.0f, static_cast<float>(M_PI / 6), "spread", spread) {}
  DropShadowStyle(const DropShadowStyle& o) : DropShadowStyle() { *this = o; }
  DropShadowStyle& operator=(const DropShadowStyle& o) {
    OffsetShadow::operator=(o);
    return *this;
  }
};
