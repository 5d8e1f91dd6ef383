// The colour the user picks: hue 0..239 (240 units to the circle), saturation and
// lightness 0..240. Conversions to packed RGB live with the image buffer.
#pragma once

struct HslColor {
  float hue = 0;
  float sat = 0;
  float lum = 0;
  friend bool operator==(const HslColor&, const HslColor&) = default;
};
