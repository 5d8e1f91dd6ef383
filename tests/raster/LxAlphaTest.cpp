#include <gtest/gtest.h>

#include <random>

#include "raster/LxAlpha.h"
#include "raster/SImage.h"
#include "raster/ToneCurve.h"
#include "support/TestSupport.h"

namespace {

// Two box passes written the slow way: the first from the source (its border takes
// part), the second from the first's result with a zero border band.
std::vector<uint8_t> ReferenceBlur(const std::vector<uint8_t>& src, int w, int h, int b) {
  auto pass = [&](const std::vector<uint8_t>& in) {
    std::vector<uint8_t> out(in.size(), 0);
    const int k = 2 * b + 1;
    for (int y = b; y < h - b; y++)
      for (int x = b; x < w - b; x++) {
        long s = 0;
        for (int dy = -b; dy <= b; dy++)
          for (int dx = -b; dx <= b; dx++) s += in[(y + dy) * w + x + dx];
        out[y * w + x] = static_cast<uint8_t>((2 * s + k * k) / (2 * k * k));
      }
    return out;
  };
  return pass(pass(src));
}

TEST(LxAlpha, BlurMatchesTwoPlainBoxPasses) {
  // A small mask, and one large enough to be blurred on two cores (in two halves of
  // its columns) where the machine has them.
  struct Case {
    int w, h;
    std::vector<float> radii;
  };
  const Case cases[] = {{37, 29, {0.5f, 1.4f, 2.5f, 3.0f, 7.0f}}, {1100, 520, {3.0f, 9.0f}}};
  for (const Case& c : cases) {
    std::mt19937 rng(7);
    const int w = c.w, h = c.h;
    std::vector<uint8_t> src(w * h);
    for (auto& v : src) v = static_cast<uint8_t>(rng() & 255);
    for (float radius : c.radii) {
      int b = static_cast<int>(std::lround(radius));
      LxAlpha out;
      ASSERT_NE(out.Init(w, h), nullptr);
      std::copy(src.begin(), src.end(), out.buf);
      ASSERT_TRUE(out.Blur(radius));
      ASSERT_EQ(out.w, w);
      auto want = ReferenceBlur(src, w, h, b);
      EXPECT_TRUE(std::vector<uint8_t>(out.buf, out.buf + w * h) == want) << w << " x " << h << ", radius " << radius;
    }
  }
}

TEST(LxAlpha, BlurClearsTheBorderAndKeepsBelowHalfAPixel) {
  LxAlpha out;
  out.Init(20, 20);
  std::fill(out.buf, out.buf + 400, 255);
  ASSERT_TRUE(out.Blur(3));
  for (int i = 0; i < 20; i++)
    for (int j = 0; j < 3; j++) {
      EXPECT_EQ(out.buf[j * 20 + i], 0);          // top rows
      EXPECT_EQ(out.buf[(19 - j) * 20 + i], 0);   // bottom rows
      EXPECT_EQ(out.buf[i * 20 + j], 0);          // left columns
      EXPECT_EQ(out.buf[i * 20 + 19 - j], 0);     // right columns
    }
  EXPECT_EQ(out.buf[10 * 20 + 10], 255);
  std::fill(out.buf, out.buf + 400, 255);
  ASSERT_TRUE(out.Blur(0.4f));
  EXPECT_EQ(out.buf[0], 255);
  // Too small for the filter: left unblurred.
  LxAlpha tiny;
  tiny.Init(4, 30);
  tiny.buf[0] = 9;
  ASSERT_TRUE(tiny.Blur(2));
  EXPECT_EQ(tiny.w, 4);
  EXPECT_EQ(tiny.buf[0], 9);
}

TEST(LxAlpha, PasteClipsToTheMask) {
  LxAlpha dst, src;
  dst.Init(4, 3);
  src.Init(3, 2);
  for (int i = 0; i < 6; i++) src.buf[i] = static_cast<uint8_t>(i + 1);
  dst.Paste(src, -1, 2);
  EXPECT_EQ(std::vector<uint8_t>(dst.buf, dst.buf + 12),
            (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 0, 0}));
}

TEST(LxAlpha, ComposeModes) {
  // One mask pixel of value 200 over one image pixel, for each mode and start pixel.
  // Colour: red 200, green 100, blue 0, alpha 255 (coverage r = 200 * 256 >> 8 = 200).
  struct Case {
    MaskMode mode;
    uint32_t before;  // 0xAARRGGBB, premultiplied
    uint32_t after;
  } cases[] = {
      {MaskMode::kReplace, 0x00000000, 0xC89D4E00},  // replace: c = (201 * C) >> 8, alpha = r
      {MaskMode::kReplace, 0xFF102030, 0xC89D4E00},
      {MaskMode::kOver, 0xFF000000, 0xFF9C4E00},  // over: c + ((C - c) * r >> 8)
      {MaskMode::kOver, 0x00000000, 0xC89C4E00},
      {MaskMode::kBehind, 0xFF102030, 0xFF102030},  // behind: an opaque pixel keeps its colour
      {MaskMode::kBehind, 0x00000000, 0xC89C4E00},  // behind a transparent pixel: (C * r) >> 8, alpha r
      {MaskMode::kAtop, 0x00000000, 0x00000000},  // atop: a transparent pixel stays transparent
      {MaskMode::kAtop, 0x80404040, 0x805C350E},
  };
  for (const auto& c : cases) {
    SImage img;
    img.Create(1, 1, c.before);
    LxAlpha m;
    m.Init(1, 1);
    m.buf[0] = 200;
    m.Compose(img, {0, 0}, 0xFFC86400, nullptr, c.mode);
    EXPECT_EQ(img.buf[0], c.after) << "mode " << static_cast<int>(c.mode) << " from " << std::hex << c.before;
  }
}

TEST(LxAlpha, ComposeLeavesZeroCoverageAndTintsOutsideInMode3) {
  SImage img;
  img.Create(3, 1, 0xFF204060);
  LxAlpha m;
  m.Init(1, 1);  // value 0
  m.Compose(img, {1, 0}, 0xFFFFFFFF, nullptr, MaskMode::kReplace);
  EXPECT_EQ(img.buf[1], 0xFF204060u);
  // An inverted table gives full strength outside the mask.
  uint8_t table[256];
  for (int i = 0; i < 256; i++) table[i] = static_cast<uint8_t>(255 - i);
  m.buf[0] = 255;
  m.Compose(img, {1, 0}, 0xFF000000, table, MaskMode::kAtop);
  EXPECT_EQ(img.buf[1], 0xFF204060u);  // table[255] = 0: untouched
  EXPECT_EQ(img.buf[0] & 0x00FFFFFF, 0u);  // tinted black at table[0] = 255
  EXPECT_EQ(img.buf[2] & 0x00FFFFFF, 0u);
  // A mask wholly outside changes nothing.
  img.Create(2, 2, 0x11223344);
  m.Compose(img, {5, 5}, 0xFF000000, table, MaskMode::kAtop);
  EXPECT_EQ(img.buf[0], 0x11223344u);
}

TEST(ToneCurve, SplineValuesAndTables) {
  ToneCurve bump({{0, 0}, {0.5, 1}, {1, 0}});
  EXPECT_NEAR(bump.Eval(0.25), 0.6875, 1e-12);
  EXPECT_NEAR(bump.Eval(0.5), 1.0, 1e-12);
  EXPECT_NEAR(bump.Eval(0.75), 0.6875, 1e-12);
  // Outside the points the end cubics go on.
  EXPECT_NEAR(bump.Eval(-0.1), -0.296, 1e-12);
  EXPECT_NEAR(bump.Eval(1.1), -0.296, 1e-12);

  ToneCurve identity({{0, 0}, {0.02, 0.02}, {0.98, 0.98}, {1, 1}});
  uint8_t t[256], inv[256];
  identity.BuildTable(0.8, 0.5, false, t);
  identity.BuildTable(1.0, 1.0, true, inv);
  for (int i = 0; i < 256; i++) {
    EXPECT_NEAR(t[i], std::trunc(0.8 * i * 0.5), 1) << i;
    EXPECT_NEAR(inv[i], 255 - i, 1) << i;
  }
}

TEST(ToneCurve, EvaluatingWithoutPointsIsAFailedCheck) {
  ReportCapture cap;
  ToneCurve none;
  EXPECT_EQ(none.Eval(0.5), 0);
  EXPECT_EQ(cap.FailedLine(), "splines!=NULL");
}

}  // namespace
