// Packed colours and the conversions between the user's HSL colours and RGB.
//
// A packed colour read as a 32-bit value is 0xAARRGGBB (bytes blue, green, red,
// alpha in memory). RGB_MAKE leaves the alpha byte 0: such colours are painted on
// screen images, which are opaque by convention.
#pragma once

#include <cstdint>

#include "frame/HslColor.h"

constexpr uint32_t RGB_MAKE(int r, int g, int b) {
  return (static_cast<uint32_t>(r & 0xFF) << 16) | (static_cast<uint32_t>(g & 0xFF) << 8) |
         static_cast<uint32_t>(b & 0xFF);
}

constexpr uint32_t ARGB_MAKE(int a, int r, int g, int b) {
  return (static_cast<uint32_t>(a & 0xFF) << 24) | RGB_MAKE(r, g, b);
}

// Hue 0..239, saturation and lightness 0..240 to 0x00RRGGBB.
uint32_t HslToRgb(const HslColor& c);
// The same arithmetic without the rounding: red, green and blue as 0..1.
void HslToRgbUnit(const HslColor& c, double rgb[3]);
// Red, green and blue as 0..255 floats to an HslColor.
HslColor RgbToHsl(float r, float g, float b);
