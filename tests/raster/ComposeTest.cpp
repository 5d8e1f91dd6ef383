// Overlay: every composition operator against the premultiplied Porter-Duff
// formulas, and the clipping of the source against the target.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "raster/SImage.h"
#include "raster/Warp.h"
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

namespace {

// Overlays and warps of images wider or taller than the composition library draws at
// once (it draws nothing on 32767 pixels a side or more) reach every pixel.
TEST(Overlay, ImagesOfTensOfThousandsOfPixelsASide) {
  const int sizes[][2] = {{40000, 3}, {3, 40000}, {32767, 2}};
  for (const auto& [w, h] : sizes) {
    SCOPED_TRACE(testing::Message() << w << " x " << h);
    SImage src, dst;
    ASSERT_TRUE(src.Create(w, h, 0));
    for (int i = 0; i < w * h; i++) src.buf[i] = Pack(i % 251, i % 241, 60, 255);
    ASSERT_TRUE(dst.Create(w + 7, h + 5, Pack(1, 2, 3, 255)));
    ASSERT_TRUE(dst.Overlay(src, IPoint{3, 2}, Blend::kOverlay));
    int wrong = 0;
    for (int y = 0; y < dst.h; y++)
      for (int x = 0; x < dst.w; x++) {
        const uint32_t* s = src.Pixel(x - 3, y - 2);
        wrong += *dst.Pixel(x, y) != (s ? *s : Pack(1, 2, 3, 255));
      }
    EXPECT_EQ(wrong, 0);
    // A clipping mask of that size clears only around itself.
    ASSERT_TRUE(dst.Overlay(src, IPoint{3, 2}, Blend::kClipping));
    EXPECT_EQ(*dst.Pixel(0, 0), 0u);
    EXPECT_EQ(*dst.Pixel(3 + w - 1, 2 + h - 1), *src.Pixel(w - 1, h - 1));
  }
}

// Counts the pixels of whole that differ from the same warp drawn in windows of 2000 x
// 2000, each with its own origin (and small enough to be drawn at once).
int DifferencesFromWindows(const SImage& whole, const SImage& src, const Matrix4& m) {
  int off = 0;
  for (int y0 = 0; y0 < whole.h; y0 += 2000)
    for (int x0 = 0; x0 < whole.w; x0 += 2000) {
      SImage part;
      if (!part.Create(std::min(2000, whole.w - x0), std::min(2000, whole.h - y0), 0) ||
          !raster::WarpAffine(part, src, m, IPoint{x0, y0}))
        return -1;
      for (int y = 0; y < part.h; y++)
        for (int x = 0; x < part.w; x++) {
          off += *part.Pixel(x, y) != *whole.Pixel(x0 + x, y0 + y);
        }
    }
  return off;
}

// Stretched by factors the fixed point cannot hold exactly, slanted and moved.
Matrix4 Slanted() {
  Matrix4 m = Matrix4::Scaling(3.7f, 1.3f) * Matrix4::Translation(0.3f, 40.0f);
  m.m[0][1] = 0.011f;  // each source column 0.011 pixels lower than the one before
  return m;
}

TEST(Warp, ImagesOfTensOfThousandsOfPixelsASide) {
  // Pictures moved by fractions of a pixel, shrunk or grown across tens of thousands of
  // pixels are drawn in blocks; their seams do not show.
  SImage wide, narrow;
  ASSERT_TRUE(wide.Create(40000, 6, 0));
  for (int y = 0; y < wide.h; y++)
    for (int x = 0; x < wide.w; x++) *wide.Pixel(x, y) = Pack((x / 7) % 2 * 200, 40 * y, x % 256, 255);
  ASSERT_TRUE(narrow.Create(9000, 5, 0));
  for (int y = 0; y < narrow.h; y++)
    for (int x = 0; x < narrow.w; x++) *narrow.Pixel(x, y) = Pack(x % 3 * 100, 255 - 50 * y, (x / 5) % 256, 255);
  struct Case {
    const char* what;
    const SImage& src;
    Matrix4 m;
    int w, h;
  };
  const Case cases[] = {{"moved", wide, Matrix4::Translation(10.25f, 2.5f), 40020, 10},
                        {"shrunk", wide, Matrix4::Scaling(0.5f, 0.5f) * Matrix4::Translation(0.125f, 0), 20010, 4},
                        {"grown", narrow, Matrix4::Scaling(4.0f, 2.0f), 36010, 12},
                        {"slanted", narrow, Slanted(), 33400, 150}};
  for (const Case& c : cases) {
    SImage out;
    ASSERT_TRUE(out.Create(c.w, c.h, 0));
    ASSERT_TRUE(raster::WarpAffine(out, c.src, c.m)) << c.what;
    int drawn = 0;  // in the middle column
    for (int y = 0; y < c.h; y++) drawn += *out.Pixel(c.w / 2, y) != 0;
    EXPECT_GT(drawn, 0) << c.what;
    EXPECT_EQ(DifferencesFromWindows(out, c.src, c.m), 0) << c.what;
  }
}

}  // namespace
