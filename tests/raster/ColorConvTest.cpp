// The user's HSL colours to packed RGB and back.
#include <gtest/gtest.h>

#include "raster/ColorConv.h"

namespace {

TEST(HslToRgb, Values) {
  struct Case { HslColor c; uint32_t rgb; };
  const Case cases[] = {
      {{0, 240, 120}, 0xFF0000u},     {{40, 240, 120}, 0xFFFF00u},   {{80, 240, 120}, 0x00FF00u},
      {{120, 240, 120}, 0x00FFFFu},   {{160, 240, 120}, 0x0000FFu},  {{0, 0, 240}, 0xFFFFFFu},
      {{0, 0, 0}, 0x000000u},         {{77, 0, 60}, 0x404040u},      // 63.75 rounds up
      {{0, 240, 60}, 0x800000u},      // q = 0.5: 127.5 rounds away from zero
      {{239.9f, 240, 120}, 0xFF0006u},  // hue held at 239: blue 1.5 / 60 of the way
      {{0, 300, 300}, 0xFFFFFFu},     {{-20, 240, 120}, 0xFF0000u},  {{160, 0.00001f, 120}, 0x808080u},
      {{160, 120, 180}, 0x9F9FDFu},   // lightness above 120: q = L + S - L S
  };
  for (const Case& c : cases)
    EXPECT_EQ(HslToRgb(c.c), c.rgb) << c.c.hue << "/" << c.c.sat << "/" << c.c.lum;
}

TEST(RgbToHsl, Values) {
  struct Case { float r, g, b; HslColor want; };
  const Case cases[] = {
      {255, 0, 0, {0, 240, 120}},
      {0, 255, 0, {80, 240, 120}},
      {0, 0, 255, {160, 240, 120}},
      {255, 255, 0, {40, 240, 120}},       // red and green tie: red counts as largest
      {100, 100, 100, {160, 0, 200.0f * 240 / 510}},  // grey: hue 160
      {100.05f, 100, 100, {160, 0, 200.05f * 240 / 510}},
      {255, 0, 1, {239 - 40.0f / 255, 240, 120}},  // negative hue wraps by 239
      {255, 128, 128, {0, 240, 383.0f * 240 / 510}},  // mx + mn above 255
      {300, -5, 0, {0, 240, 120}},          // clamped
  };
  for (const Case& c : cases) {
    HslColor h = RgbToHsl(c.r, c.g, c.b);
    EXPECT_NEAR(h.hue, c.want.hue, 1e-3) << c.r << "," << c.g << "," << c.b;
    EXPECT_NEAR(h.sat, c.want.sat, 1e-3) << c.r << "," << c.g << "," << c.b;
    EXPECT_NEAR(h.lum, c.want.lum, 1e-3) << c.r << "," << c.g << "," << c.b;
  }
}

TEST(RgbToHsl, RoundTripsThroughHslToRgb) {
  for (int r = 0; r < 256; r += 17)
    for (int g = 0; g < 256; g += 51)
      for (int b = 0; b < 256; b += 85) {
        // A negative hue wraps by 239 rather than 240 (a different colour); those are
        // left out here.
        if (r >= g && r >= b && g < b) continue;
        HslColor h = RgbToHsl(float(r), float(g), float(b));
        uint32_t back = HslToRgb(h);
        EXPECT_NEAR(int(back >> 16), r, 1) << r << "," << g << "," << b;
        EXPECT_NEAR(int((back >> 8) & 255), g, 1) << r << "," << g << "," << b;
        EXPECT_NEAR(int(back & 255), b, 1) << r << "," << g << "," << b;
      }
}

}  // namespace
