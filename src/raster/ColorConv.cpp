/*
 * Converts between HSL colours on a 0..240 scale (hue 0..239) and RGB, either as 0..1 doubles or
 * packed as 0x00RRGGBB. RgbToHsl takes channels of 0..255.
 */
#include "raster/ColorConv.h"

#include <algorithm>
#include <cmath>

namespace {

// t is a hue in degrees. The channel rises from p to q over 0..60, holds q up to 180, falls back
// to p by 240 and stays at p beyond that.
double Channel(double p, double q, double t) {
  if (t < 0) t += 360;
  else if (t > 360) t -= 360;
  if (t < 60) return p + (q - p) * t / 60;
  if (t < 180) return q;
  if (t < 240) return p + (q - p) * (240 - t) / 60;
  return p;
}

uint32_t ToByte(double x) {
  x = std::clamp(x, 0.0, 1.0);
  return static_cast<uint32_t>(std::lround(x * 255));
}

}  // namespace

void HslToRgbUnit(const HslColor& c, double rgb[3]) {
  double lum = std::clamp(static_cast<double>(c.lum), 0.0, 240.0);
  double sat = std::clamp(static_cast<double>(c.sat), 0.0, 240.0);
  double l = lum / 240, s = sat / 240;
  double r, g, b;
  if (std::fabs(s) <= 0.0001) {
    r = g = b = l;
  } else {
    double h = std::min(std::max(static_cast<double>(c.hue), 0.0), 239.0) * 360 / 240;
    // Example: hue 0, sat 240 and lum 120 give l 0.5, s 1, q 1 and p 0. Red is Channel at 120,
    // which is 1, while green and blue are 0, packing to 0xFF0000.
    double q = lum <= 120 ? l * s + l : l + s - l * s;
    double p = 2 * l - q;
    r = Channel(p, q, h + 120);
    g = Channel(p, q, h);
    b = Channel(p, q, h - 120);
  }
  rgb[0] = std::clamp(r, 0.0, 1.0);
  rgb[1] = std::clamp(g, 0.0, 1.0);
  rgb[2] = std::clamp(b, 0.0, 1.0);
}

uint32_t HslToRgb(const HslColor& c) {
  double rgb[3];
  HslToRgbUnit(c, rgb);
  return (ToByte(rgb[0]) << 16) | (ToByte(rgb[1]) << 8) | ToByte(rgb[2]);
}

HslColor RgbToHsl(float rf, float gf, float bf) {
  double r = std::clamp(static_cast<double>(rf), 0.0, 255.0);
  double g = std::clamp(static_cast<double>(gf), 0.0, 255.0);
  double b = std::clamp(static_cast<double>(bf), 0.0, 255.0);
  double mx = std::max({r, g, b}), mn = std::min({r, g, b});
  HslColor out;
  // Example: pure red 255,0,0 gives lum 120, sat 240 and hue 0. A grey, whose spread is under 0.1,
  // gets sat 0 and the fixed hue 160.
  out.lum = static_cast<float>((mx + mn) * 240 / 510);
  double d = mx - mn;
  if (d < 0.1) {
    out.sat = 0;
    out.hue = 160;
    return out;
  }
  double s = mx + mn <= 255 ? mx + mn : 510 - (mx + mn);
  out.sat = static_cast<float>(d / s * 240);
  double hue;
  if (mx == r) hue = 40 * (g - b) / d;
  else if (mx == g) hue = 40 * ((b - r) / d + 2);
  else hue = 40 * ((r - g) / d + 4);
  if (hue > 240) hue -= 239;
  if (hue < 0) hue += 239;
  out.hue = static_cast<float>(hue);
  return out;
}
