#include "styles/StyleParam.h"

#include <strings.h>

#include <cmath>

namespace style_param {

bool Is(const std::string& field, const char* name) { return strcasecmp(field.c_str(), name) == 0; }

int64_t Round(double v) { return static_cast<int64_t>(std::llround(v)); }

float AngleFromKey(ParamValue degrees) { return static_cast<float>(static_cast<double>(degrees) * M_PI / 180.0); }

ParamValue AngleToKey(float radians) { return Round(static_cast<double>(radians) * 180.0 / M_PI); }

}  // namespace style_param

bool ColorNear(const HslColor& a, const HslColor& b, float t) {
  const float dl = std::fabs(a.lum - b.lum), ds = std::fabs(a.sat - b.sat), dh = std::fabs(a.hue - b.hue);
  if (a.lum < t || a.lum > 240 - t) return dl < t;
  if (a.sat < t) return dl + ds < t;
  return dl + ds + dh < t;
}
