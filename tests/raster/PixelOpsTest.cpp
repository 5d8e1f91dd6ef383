// Whole-image pixel conversions: premultiplication both ways, flattening, row
// conversion for encoders, the colour shift and resampling.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "raster/SImage.h"
#include "support/TestSupport.h"

namespace {

// Places blue, green, red and alpha from the low byte up.
uint32_t Pack(int b, int g, int r, int a) { return uint32_t(b) | uint32_t(g) << 8 | uint32_t(r) << 16 | uint32_t(a) << 24; }
// Byte i of a pixel: 0 is blue, 1 green, 2 red and 3 alpha.
int B(uint32_t v, int i) { return int((v >> (8 * i)) & 255); }

// 256 x 256: the pixel at (c, a) has alpha a and colour bytes c, 255 - c and c ^ 0x5A,
// so every (colour, alpha) pair appears in every channel.
void AllPairs(SImage& img) {
  ASSERT_TRUE(img.Create(256, 256, 0, 0));
  for (int a = 0; a < 256; a++)
    for (int c = 0; c < 256; c++) *img.Pixel(c, a) = Pack(c, 255 - c, c ^ 0x5A, a);
}

// Reference: c * 256 / a, truncated and capped at 255, so colour 100 at alpha 100 gives 256 and is
// held at 255; alpha 0 gives 0.
int Unpremul(int c, int a) { return a == 0 ? 0 : std::min(255, c * 256 / a); }

TEST(Premultiply, EveryColourAlphaPair) {
  SImage img, src;
  AllPairs(img);
  ASSERT_TRUE(img.Copy(&src));
  img.Premultiply();
  for (int i = 0; i < 256 * 256; i++) {
    int a = B(src.buf[i], 3);
    // The division is by 256 rather than 255, truncating: 255 * 255 >> 8 = 254.
    for (int c = 0; c < 3; c++) ASSERT_EQ(B(img.buf[i], c), (B(src.buf[i], c) * a) >> 8);
    ASSERT_EQ(B(img.buf[i], 3), a);
  }
  // An opaque pixel loses up to one unit a channel.
  SImage one;
  ASSERT_TRUE(one.Create(1, 1, 0xFFFFFFFFu));
  one.Premultiply();
  EXPECT_EQ(one.buf[0], 0xFFFEFEFEu);
}

TEST(Unpremultiply, EveryColourAlphaPair) {
  SImage img, src;
  AllPairs(img);
  ASSERT_TRUE(img.Copy(&src));
  img.Unpremultiply();
  for (int i = 0; i < 256 * 256; i++) {
    int a = B(src.buf[i], 3);
    for (int c = 0; c < 3; c++) ASSERT_EQ(B(img.buf[i], c), Unpremul(B(src.buf[i], c), a)) << i;
    ASSERT_EQ(B(img.buf[i], 3), a);
  }
  // The two cases worth naming: alpha 0 clears the pixel, colour = alpha saturates.
  SImage px;
  ASSERT_TRUE(px.Create(2, 1));
  px.buf[0] = 0x00FFFFFFu;
  px.buf[1] = Pack(100, 0, 0, 100);
  px.Unpremultiply();
  EXPECT_EQ(px.buf[0], 0u);
  EXPECT_EQ(px.buf[1], Pack(255, 0, 0, 100));
}

TEST(Flatten, ComposesOverTheBackground) {
  SImage img, src;
  AllPairs(img);
  ASSERT_TRUE(img.Copy(&src));
  const uint32_t bg = RGB_MAKE(30, 140, 255);
  img.Flatten(bg);
  for (int i = 0; i < 256 * 256; i++) {
    int a = B(src.buf[i], 3);
    // The background byte is weighted by 256 - a, shifted down 8, added and capped at 255. At
    // alpha 0 the background comes through whole (b * 256 >> 8 = b); at alpha 255 it adds b >> 8,
    // which is 0.
    for (int c = 0; c < 3; c++)
      ASSERT_EQ(B(img.buf[i], c), std::min(255, B(src.buf[i], c) + ((B(bg, c) * (256 - a)) >> 8)));
    // Every flattened pixel is opaque.
    ASSERT_EQ(B(img.buf[i], 3), 255);
  }
}

// Rows wider than the converter's block, with a second row that must stay as it was.
TEST(ConvertRow, ModesGiveRgbaOrPackedRgb) {
  const int w = 300;
  for (int mode : {0, 5, 1, 2}) {
    SImage img;
    ASSERT_TRUE(img.Create(w, 2, 0, 0));
    for (int x = 0; x < w; x++) {
      int a = (x * 37) & 255;
      // Colour is a remainder modulo a + 1, so it never exceeds alpha; alpha 0 gets colour 0.
      int c = a ? (x * 11) % (a + 1) : 0;
      img.buf[x] = Pack(c, a / 2, a, a);
      // A marker row that must survive the conversion of row 0.
      img.buf[w + x] = 0xDEADBEEFu;
    }
    SImage src;
    ASSERT_TRUE(img.Copy(&src));
    const uint32_t bg = RGB_MAKE(200, 100, 50);
    uint8_t* row = img.ConvertRow(0, bg, mode);
    // The row is converted in place, so the pointer for row 0 is the start of the image buffer.
    ASSERT_EQ(row, reinterpret_cast<uint8_t*>(img.buf));
    for (int x = 0; x < w; x++) {
      uint32_t s = src.buf[x];
      int a = B(s, 3);
      // Modes 0 and 5 write four bytes per pixel in red, green, blue, alpha order,
      // unpremultiplied.
      if (mode == 0 || mode == 5) {
        ASSERT_EQ(row[4 * x + 0], Unpremul(B(s, 2), a));
        ASSERT_EQ(row[4 * x + 1], Unpremul(B(s, 1), a));
        ASSERT_EQ(row[4 * x + 2], Unpremul(B(s, 0), a));
        ASSERT_EQ(row[4 * x + 3], a);
      } else {
        // Modes 1 and 2 write three bytes per pixel, red first, flattened over bg with the same
        // formula as Flatten.
        for (int c = 0; c < 3; c++)
          ASSERT_EQ(row[3 * x + c], std::min(255, B(s, 2 - c) + ((B(bg, 2 - c) * (256 - a)) >> 8))) << x;
      }
    }
    for (int x = 0; x < w; x++) ASSERT_EQ(img.buf[w + x], 0xDEADBEEFu);
  }
  SImage img;
  ASSERT_TRUE(img.Create(2, 2));
  // Row h and row -1 are out of range and give nullptr.
  EXPECT_EQ(img.ConvertRow(2, 0, 1), nullptr);
  EXPECT_EQ(img.ConvertRow(-1, 0, 0), nullptr);
}

TEST(ColorShift, NeutralShiftAtFullOpacityLeavesTheImageAlone) {
  SImage img;
  ASSERT_TRUE(img.Create(2, 1));
  img.buf[0] = Pack(90, 80, 70, 10);  // colour above alpha: any arithmetic would show
  img.buf[1] = Pack(1, 2, 3, 255);
  uint32_t* before = img.buf;
  // The hue angle is (hue / 119.5 - 1) * pi, which is 0 here; saturation 120 and lightness 120 are
  // the neutral values.
  img.ColorShift(HslColor{119.5f, 120, 120}, 1.0f);
  // The pointer is unchanged, so no new buffer was made.
  EXPECT_EQ(img.buf, before);
  EXPECT_EQ(img.buf[0], Pack(90, 80, 70, 10));
  EXPECT_EQ(img.buf[1], Pack(1, 2, 3, 255));
}

// One input pixel and the expected output for a shift at an opacity.
struct ShiftCase {
  HslColor shift;
  float opacity;
  uint32_t in, out;
};

TEST(ColorShift, ExactValues) {
  const ShiftCase cases[] = {
      // Half opacity halves colour and alpha.
      {{119.5f, 120, 120}, 0.5f, Pack(100, 50, 200, 200), Pack(50, 25, 100, 100)},
      {{119.5f, 120, 120}, 0.0f, Pack(100, 50, 200, 200), 0},
      // Full lightness: (255 * 255) >> 8 = 254 on opaque black, 127 at alpha 128.
      {{119.5f, 120, 240}, 1.0f, Pack(0, 0, 0, 255), Pack(254, 254, 254, 255)},
      {{119.5f, 120, 240}, 1.0f, Pack(0, 0, 0, 128), Pack(127, 127, 127, 128)},
      {{119.5f, 120, 240}, 1.0f, Pack(10, 20, 30, 128), Pack(137, 147, 157, 128)},
      {{119.5f, 120, 240}, 1.0f, Pack(255, 255, 255, 255), Pack(255, 255, 255, 255)},
      // Zero lightness: the offset rounds down, so alpha 1 takes one unit off.
      {{119.5f, 120, 0}, 1.0f, Pack(1, 1, 1, 1), Pack(0, 0, 0, 1)},
      {{119.5f, 120, 0}, 1.0f, Pack(200, 150, 250, 255), Pack(0, 0, 0, 255)},
      // Full desaturation gives the luminance weights: red 0.212671 * 255 = 54.2,
      // green 0.71516 * 255 = 182.4, blue 0.072169 * 255 = 18.4.
      {{119.5f, 0, 120}, 1.0f, Pack(0, 0, 255, 255), Pack(54, 54, 54, 255)},
      {{119.5f, 0, 120}, 1.0f, Pack(0, 255, 0, 255), Pack(182, 182, 182, 255)},
      {{119.5f, 0, 120}, 1.0f, Pack(255, 0, 0, 255), Pack(18, 18, 18, 255)},
      // Oversaturation saturates: red gains 1 + 0.787329 and loses nothing.
      {{119.5f, 240, 120}, 1.0f, Pack(0, 0, 200, 255), Pack(0, 0, 255, 255)},
  };
  for (const ShiftCase& c : cases) {
    SImage img;
    ASSERT_TRUE(img.Create(1, 1, c.in));
    img.ColorShift(c.shift, c.opacity);
    EXPECT_EQ(img.buf[0], c.out) << std::hex << "in " << c.in << " shift " << c.shift.hue << "/" << c.shift.sat << "/"
                                 << c.shift.lum << " opacity " << c.opacity;
  }
}

// A half turn of hue against the matrix written out: every pixel of a colour ramp.
TEST(ColorShift, HueRotationFollowsTheMatrix) {
  const double pi = 3.14159265358979323846;
  // Worked: 200 / 119.5 - 1 = 0.6736, so the angle is about 121.3 degrees.
  const double th = (200.0 / 119.5 - 1) * pi, c = std::cos(th), s = std::sin(th);
  // The rows give red, green and blue out from red, green and blue in, built around the luminance
  // weights 0.213, 0.715 and 0.072.
  const double H[3][3] = {{0.213 + 0.787 * c - 0.213 * s, 0.715 - 0.715 * c - 0.715 * s, 0.072 - 0.072 * c + 0.928 * s},
                          {0.213 - 0.213 * c + 0.143 * s, 0.715 + 0.285 * c + 0.140 * s, 0.072 - 0.072 * c - 0.283 * s},
                          {0.213 - 0.213 * c - 0.787 * s, 0.715 - 0.715 * c + 0.715 * s, 0.072 + 0.928 * c + 0.072 * s}};
  SImage img;
  ASSERT_TRUE(img.Create(64, 1, 0, 0));
  for (int x = 0; x < 64; x++) img.buf[x] = Pack(x * 4, 255 - x * 4, (x * 29) & 255, 255);
  SImage src;
  ASSERT_TRUE(img.Copy(&src));
  img.ColorShift(HslColor{200, 120, 120}, 1.0f);
  for (int x = 0; x < 64; x++) {
    // The input is ordered red, green, blue, which are bytes 2, 1 and 0.
    double in[3] = {double(B(src.buf[x], 2)), double(B(src.buf[x], 1)), double(B(src.buf[x], 0))};
    for (int row = 0; row < 3; row++) {
      double v = H[row][0] * in[0] + H[row][1] * in[1] + H[row][2] * in[2];
      // The exact value is clamped to 0..255 because the shift saturates.
      double want = std::min(255.0, std::max(0.0, v));
      // Float against double arithmetic: at most a rounding step apart.
      EXPECT_NEAR(B(img.buf[x], 2 - row), want, 0.5 + 1e-3) << x << " row " << row;
    }
    EXPECT_EQ(B(img.buf[x], 3), 255);
  }
}

// Area average with exact rational weights, rounded half up.
SImage ReferenceScale(const SImage& src, int dw, int dh) {
  SImage out;
  out.Create(dw, dh, 0, 0);
  // Scaled by dw across, destination pixel x covers [x * W, (x + 1) * W) and source pixel sx
  // covers [sx * dw, (sx + 1) * dw), so all the bounds are integers. The horizontal overlap times
  // the vertical one is the weight, and the weights of one destination pixel sum to W * H.
  const int64_t W = src.w, H = src.h;
  for (int y = 0; y < dh; y++)
    for (int x = 0; x < dw; x++) {
      int64_t sum[4] = {0, 0, 0, 0};
      for (int64_t sy = 0; sy < H; sy++) {
        int64_t oy = std::min((y + 1) * H, (sy + 1) * dh) - std::max(y * H, sy * dh);
        if (oy <= 0) continue;
        for (int64_t sx = 0; sx < W; sx++) {
          int64_t ox = std::min((x + 1) * W, (sx + 1) * dw) - std::max(x * W, sx * dw);
          if (ox <= 0) continue;
          for (int c = 0; c < 4; c++) sum[c] += ox * oy * B(*src.Pixel(int(sx), int(sy)), c);
        }
      }
      uint32_t px = 0;
      // (2 * sum + W * H) / (2 * W * H) is sum / (W * H) rounded half up. Halving 2 x 2 gives four
      // weights of 1 and W * H = 4, so red 1019 / 4 rounds to 255.
      for (int c = 0; c < 4; c++) px |= uint32_t((2 * sum[c] + W * H) / (2 * W * H)) << (8 * c);
      *out.Pixel(x, y) = px;
    }
  return out;
}

TEST(Resample, AreaAverageToAnySize) {
  struct Size { int sw, sh, dw, dh; };
  // Cases cover whole and fractional shrinking, different factors per axis, the same size, a
  // single pixel and growing.
  const Size sizes[] = {{64, 48, 32, 24}, {9, 7, 3, 2}, {10, 10, 3, 7}, {5, 5, 5, 5}, {13, 11, 1, 1},
                        {7, 3, 7, 1},     {3, 2, 7, 5}, {66, 2, 33, 1}};
  for (const Size& s : sizes) {
    SImage src, dst;
    ASSERT_TRUE(src.Create(s.sw, s.sh, 0, 0));
    // Multiplying the index by 2654435761 gives varied values in all four bytes.
    for (int i = 0; i < s.sw * s.sh; i++) src.buf[i] = uint32_t(i) * 2654435761u;
    ASSERT_TRUE(dst.Create(s.dw, s.dh, 0, 0));
    ASSERT_TRUE(src.Resample(dst));
    SImage want = ReferenceScale(src, s.dw, s.dh);
    for (int i = 0; i < s.dw * s.dh; i++)
      ASSERT_EQ(dst.buf[i], want.buf[i]) << s.sw << "x" << s.sh << " -> " << s.dw << "x" << s.dh << " at " << i;
  }
}

TEST(Resample, HalvingRoundsHalvesUp) {
  SImage src, dst;
  ASSERT_TRUE(src.Create(2, 2, 0, 0));
  src.buf[0] = Pack(0, 1, 255, 255);
  src.buf[1] = Pack(0, 0, 255, 255);
  src.buf[2] = Pack(1, 0, 255, 255);
  src.buf[3] = Pack(1, 1, 254, 255);
  ASSERT_TRUE(dst.Create(1, 1, 0, 0));
  ASSERT_TRUE(src.Resample(dst));
  // blue 2 / 4 = 0.5 -> 1, green 0.5 -> 1, red 1019 / 4 = 254.75 -> 255.
  EXPECT_EQ(dst.buf[0], Pack(1, 1, 255, 255));
}

}  // namespace
