// Overlay: every composition operator against the premultiplied Porter-Duff
// formulas, and the clipping of the source against the target.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "raster/SImage.h"
#include "support/TestSupport.h"

namespace {

// n / 255 rounded to nearest (255 is odd, so n / 255 is never exactly a half).
int Div255(int n) { return (n + 127) / 255; }

int Sat(int v) { return v > 255 ? 255 : v; }

// One byte of the result: s and d the bytes of source and target, sa and da their
// alphas. The atop operator rounds its two products separately (as the composition
// library does); AtopSingleRounding is the formula rounded once.
int Reference(int blend, int s, int d, int sa, int da) {
  switch (blend) {
    case 0: return Sat(s + Div255(d * (255 - sa)));        // S over D
    case 1: return Div255(d * (255 - sa));                 // D out S
    case 2: return Div255(d * sa);                         // D in S
    case 3: return Sat(Div255(s * da) + Div255(d * (255 - sa)));  // S atop D
    case 4: return Sat(s + d);                             // S plus D
    default: return Sat(d + Div255(s * (255 - da)));       // D over S
  }
}

int AtopSingleRounding(int s, int d, int sa, int da) { return Sat(Div255(s * da + d * (255 - sa))); }

uint32_t ReferencePixel(int blend, uint32_t s, uint32_t d) {
  int sa = int(s >> 24), da = int(d >> 24);
  uint32_t out = 0;
  for (int c = 0; c < 4; c++)
    out |= uint32_t(Reference(blend, int((s >> (8 * c)) & 255), int((d >> (8 * c)) & 255), sa, da)) << (8 * c);
  return out;
}

uint32_t Pack(int b, int g, int r, int a) { return uint32_t(b) | uint32_t(g) << 8 | uint32_t(r) << 16 | uint32_t(a) << 24; }

// Every pair of alphas (x for the source, y for the target) meets, over the 256
// rounds k, 768 pairs of colour bytes; the target byte against the source alpha (the
// product in over, out, in and atop) takes every pair of values. Colour bytes are
// not limited to the alpha, so saturation is covered too.
TEST(Overlay, EveryOperatorMatchesPorterDuffOnEveryBytePair) {
  SImage src, dst;
  ASSERT_TRUE(src.Create(256, 256, 0, 0));
  ASSERT_TRUE(dst.Create(256, 256, 0, 0));
  for (int blend = 0; blend <= 5; blend++) {
    long mismatches = 0, atop_off_by_one = 0;
    for (int k = 0; k < 256; k++) {
      for (int y = 0; y < 256; y++)
        for (int x = 0; x < 256; x++) {
          *src.Pixel(x, y) = Pack(k, 255 - k, (k * 7 + 3) & 255, x);
          *dst.Pixel(x, y) = Pack(y == 255 ? k : (k * 13 + 5) & 255, k, 255 - k, y);
        }
      SImage before;
      ASSERT_TRUE(dst.Copy(&before));
      ASSERT_TRUE(dst.Overlay(src, IPoint{0, 0}, static_cast<Blend>(blend)));
      for (int i = 0; i < 256 * 256; i++) {
        uint32_t s = src.buf[i], d = before.buf[i], got = dst.buf[i];
        if (got != ReferencePixel(blend, s, d)) mismatches++;
        if (blend == 3) {
          for (int c = 0; c < 4; c++) {
            int single = AtopSingleRounding(int((s >> (8 * c)) & 255), int((d >> (8 * c)) & 255), int(s >> 24), int(d >> 24));
            int diff = int((got >> (8 * c)) & 255) - single;
            ASSERT_LE(std::abs(diff), 1);
            if (diff) atop_off_by_one++;
          }
        }
      }
    }
    EXPECT_EQ(mismatches, 0) << "blend " << blend;
    if (blend == 3) {
      EXPECT_GT(atop_off_by_one, 0);  // the two roundings do differ from one
    }
  }
}

// A source placed at different positions: inside the intersection the operator,
// outside it the target unchanged (or cleared for blend 2).
TEST(Overlay, ClipsTheSourceAndClearsAroundAClippingMask) {
  const IPoint positions[] = {{0, 0}, {2, 1}, {-2, -1}, {4, 3}, {-3, 2}, {5, 0}, {0, 4}, {-7, 0}, {0, -9}, {50, 50}};
  SImage src;
  ASSERT_TRUE(src.Create(3, 4, 0, 0));
  for (int i = 0; i < 12; i++) src.buf[i] = Pack(10 * i, 5 * i, 60, 20 * i + 15);
  for (int blend = 0; blend <= 5; blend++) {
    for (IPoint pos : positions) {
      SImage dst;
      ASSERT_TRUE(dst.Create(6, 5, 0, 0));
      for (int i = 0; i < 30; i++) dst.buf[i] = Pack(7 * i, 200 - 3 * i, 90, 255 - 5 * i);
      SImage before;
      ASSERT_TRUE(dst.Copy(&before));
      ASSERT_TRUE(dst.Overlay(src, pos, static_cast<Blend>(blend)));
      for (int y = 0; y < 5; y++)
        for (int x = 0; x < 6; x++) {
          const uint32_t* s = src.Pixel(x - pos.x, y - pos.y);
          uint32_t d = *before.Pixel(x, y);
          uint32_t want = s ? ReferencePixel(blend, *s, d) : (blend == 2 ? 0u : d);
          ASSERT_EQ(*dst.Pixel(x, y), want) << "blend " << blend << " pos " << pos.x << "," << pos.y << " at " << x << "," << y;
        }
    }
  }
}

TEST(Overlay, EmptySourceClearsOnlyForAClippingMask) {
  SImage none;
  for (int blend = 0; blend <= 5; blend++) {
    SImage dst;
    ASSERT_TRUE(dst.Create(2, 2, 0x80402010u));
    ASSERT_TRUE(dst.Overlay(none, IPoint{0, 0}, static_cast<Blend>(blend)));
    for (int i = 0; i < 4; i++) EXPECT_EQ(dst.buf[i], blend == 2 ? 0u : 0x80402010u) << blend;
  }
}

// A screen image is filled with an RGB_MAKE colour (alpha 0); "over" keeps it where
// the icon is transparent.
TEST(Overlay, OverKeepsAScreenBackgroundAroundAnIcon) {
  SImage screen, icon;
  ASSERT_TRUE(screen.Create(3, 1, RGB_MAKE(255, 255, 255)));
  EXPECT_EQ(screen.buf[0], 0x00FFFFFFu);
  ASSERT_TRUE(icon.Create(3, 1));
  icon.buf[1] = 0xFF102030u;
  ASSERT_TRUE(screen.Overlay(icon, IPoint{0, 0}, Blend::kOverlay));
  EXPECT_EQ(screen.buf[0], 0x00FFFFFFu);
  EXPECT_EQ(screen.buf[1], 0xFF102030u);
  EXPECT_EQ(screen.buf[2], 0x00FFFFFFu);
}

}  // namespace
