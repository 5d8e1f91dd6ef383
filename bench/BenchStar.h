// The five-pointed star that the benchmarks draw: outer radius 100, inner 40, the
// first point straight up.
#pragma once

#include <cmath>

#include "geometry/CuShape.h"

inline void StarOutline(CuShape& star) {
  for (int i = 0; i < 10; i++) {
    const double a = M_PI * i / 5 - M_PI / 2, r = (i % 2) ? 40 : 100;
    const float x = static_cast<float>(r * std::cos(a)), y = static_cast<float>(r * std::sin(a));
    if (i == 0) star.MoveTo(x, y);
    else star.LineTo(x, y);
  }
  star.Close();
}
