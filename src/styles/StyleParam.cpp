/*
 * Converts key values to and from stored values, matches field names without regard to letter
 * case, maps a direction through a matrix, and decides when two colours are near.
 */
#include "styles/StyleParam.h"

#include <strings.h>

#include <algorithm>
#include <cmath>

#include "frame/Matrix4.h"

namespace style_param {

bool Is(const std::string& field, const char* name) { return strcasecmp(field.c_str(), name) == 0; }

int64_t Round(double v) { return static_cast<int64_t>(std::llround(v)); }

float AngleFromKey(ParamValue degrees) { return static_cast<float>(static_cast<double>(degrees) * M_PI / 180.0); }

ParamValue AngleToKey(float radians) { return Round(static_cast<double>(radians) * 180.0 / M_PI); }

void DeviceDirection(const Matrix4& S, float angle, float length, float& dangle, float& dlength) {
  dangle = angle;
  dlength = length;
  if (length == 0) return;
  const float vx = std::cos(angle) * length, vy = std::sin(angle) * length;
  // The vector is multiplied by the first two rows of S as a row vector; translation plays no
  // part.
  const float x = vx * S.m[0][0] + vy * S.m[1][0], y = vx * S.m[0][1] + vy * S.m[1][1];
  const float z = vx * S.m[0][2] + vy * S.m[1][2];
  const float len = std::sqrt(x * x + y * y + z * z);
  // This also catches a NaN length, and then the given angle and length are kept.
  if (!(len > 0)) return;
  dlength = len;
  dangle = std::acos(std::clamp(x / len, -1.0f, 1.0f));
  // acos gives only 0..pi, so a downward y is reflected: (0, -1) gives pi/2, which becomes 3pi/2.
  if (y / len < 0) dangle = static_cast<float>(2 * M_PI) - dangle;
}

}  // namespace style_param

bool ColorNear(const HslColor& a, const HslColor& b, float t) {
  const float dl = std::fabs(a.lum - b.lum), ds = std::fabs(a.sat - b.sat), dh = std::fabs(a.hue - b.hue);
  // The first colour decides which parts count. With t = 1, a lightness of 0.5 compares by
  // lightness alone.
  if (a.lum < t || a.lum > 240 - t) return dl < t;
  if (a.sat < t) return dl + ds < t;
  return dl + ds + dh < t;
}
