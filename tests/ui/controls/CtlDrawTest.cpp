// The pixel helpers of the owner-drawn controls: clipping, the checker board, shaded
// and blended lines, bevels and ramps.
#include <gtest/gtest.h>

#include "raster/SImage.h"
#include "ui/controls/CtlDraw.h"

namespace {

using ui::CtlDraw;

// Packs a pixel with blue in the low byte, then green and red, and alpha in the top byte, which is
// the order every expected value below is written in.
uint32_t Pack(int b, int g, int r, int a) { return uint32_t(b) | uint32_t(g) << 8 | uint32_t(r) << 16 | uint32_t(a) << 24; }

TEST(CtlDraw, FillRectAndLinesClip) {
  SImage img;
  ASSERT_TRUE(img.Create(4, 3));
  img.FillRect(IRect{-5, 1, 2, 99}, 7);
  CtlDraw::HLine(img, 0, 3, 10, 8);
  CtlDraw::VLine(img, 3, -4, 2, 9);
  // The fill is clipped to columns 0 and 1 of rows 1 and 2. Column 3 carries the vertical line's 9
  // in rows 0 and 1 only, since its end row 2 is excluded. Nothing else changes.
  const uint32_t want[12] = {0, 0, 0, 9, 7, 7, 0, 9, 7, 7, 0, 0};
  for (int i = 0; i < 12; i++) EXPECT_EQ(img.buf[i], want[i]) << i;
  img.Fill(5);
  for (int i = 0; i < 12; i++) EXPECT_EQ(img.buf[i], 5u);
}

TEST(CtlDraw, CheckerStartsLightAndAlternates) {
  SImage img;
  ASSERT_TRUE(img.Create(8, 6));
  CtlDraw::Checker(img, IRect{1, 1, 7, 5}, 2);
  const uint32_t L = 0xFFE6E6E6u, D = 0xFF808080u;
  // Cells of 2 count from the rectangle's corner (1,1). So (6,4) lies in cell column 2 and row 1,
  // an odd sum, and is dark. Its right and bottom edges are excluded.
  EXPECT_EQ(*img.Pixel(0, 0), 0u);
  EXPECT_EQ(*img.Pixel(1, 1), L);
  EXPECT_EQ(*img.Pixel(2, 2), L);
  EXPECT_EQ(*img.Pixel(3, 1), D);
  EXPECT_EQ(*img.Pixel(5, 1), L);
  EXPECT_EQ(*img.Pixel(1, 3), D);
  EXPECT_EQ(*img.Pixel(3, 3), L);
  EXPECT_EQ(*img.Pixel(6, 4), D);
  EXPECT_EQ(*img.Pixel(7, 4), 0u);
  EXPECT_EQ(*img.Pixel(6, 5), 0u);
}

TEST(CtlDraw, DarkenScalesEveryByte) {
  SImage img;
  ASSERT_TRUE(img.Create(1, 1, 0xFF80FF01u));
  // Alpha is scaled with the colours, so the top byte also falls from 0xFF to 0x95.
  CtlDraw::Darken(img);
  // 255 * 150 >> 8 = 149, 128 -> 75, 1 -> 0.
  EXPECT_EQ(img.buf[0], 0x954B9500u);
}

TEST(CtlDraw, BlendAndShadeLines) {
  SImage img;
  ASSERT_TRUE(img.Create(3, 2, Pack(100, 100, 100, 50)));
  CtlDraw::BlendHLine(img, 0, 1, 5, ARGB_MAKE(51, 255, 0, 10));
  EXPECT_EQ(img.buf[0], Pack(100, 100, 100, 50));
  // (argb_c * 51 + c * 204) / 255: red 131, green 80, blue 82; alpha 101.
  EXPECT_EQ(img.buf[1], Pack(82, 80, 131, 101));
  // Shading adds the amount to each colour channel and clamps it, so 100 + 200 gives 255 and 100 -
  // 150 gives 0. In both cases the alpha comes out 255.
  CtlDraw::ShadeVLine(img, 2, 0, 2, 200);
  EXPECT_EQ(img.buf[5], Pack(255, 255, 255, 255));
  CtlDraw::ShadeHLine(img, 1, 0, 1, -150);
  EXPECT_EQ(img.buf[3], Pack(0, 0, 0, 255));
  // At alpha 255 the colour replaces the pixel outright.
  CtlDraw::BlendVLine(img, 0, 0, 1, ARGB_MAKE(255, 1, 2, 3));
  EXPECT_EQ(img.buf[0], Pack(3, 2, 1, 255));
}

TEST(CtlDraw, BevelShadesEachCornerOnceForAllEdges) {
  const uint32_t base = 0xFF808080u;
  auto grey = [](int v) { return Pack(v, v, v, 255); };
  SImage img;
  ASSERT_TRUE(img.Create(4, 3, base));
  CtlDraw::Bevel(img, IRect{0, 0, 4, 3}, 15, 0, 10);
  // All four sides in style 0: the top and left lighten by 10 and the right and bottom darken. The
  // top-right corner takes the dark side and the bottom-left the light one.
  const uint32_t want15[12] = {grey(138), grey(138), grey(138), grey(118), grey(138), base,
                               base,      grey(118), grey(138), grey(118), grey(118), grey(118)};
  for (int i = 0; i < 12; i++) EXPECT_EQ(img.buf[i], want15[i]) << i;

  // Separate sides are drawn in full: the top-right corner is shaded twice.
  ASSERT_TRUE(img.Create(4, 3, base));
  // With these two sides in style 1, the top row darkens and the right column lightens. The corner
  // they share ends back at 128.
  CtlDraw::Bevel(img, IRect{0, 0, 4, 3}, 1 | 8, 1, 10);
  EXPECT_EQ(*img.Pixel(0, 0), grey(118));
  EXPECT_EQ(*img.Pixel(3, 0), grey(128));
  EXPECT_EQ(*img.Pixel(3, 2), grey(138));
  EXPECT_EQ(*img.Pixel(0, 2), base);

  // Bevel2: style 2 outside, style 3 on the ring inside.
  ASSERT_TRUE(img.Create(4, 4, base));
  CtlDraw::Bevel2(img, IRect{0, 0, 4, 4}, 15, 2, 3, 20);
  // With amount 20, style 2 darkens both opposite outer corners to 108, and style 3 lightens the
  // inner ring's corners to 148.
  EXPECT_EQ(*img.Pixel(0, 0), grey(108));
  EXPECT_EQ(*img.Pixel(3, 3), grey(108));
  EXPECT_EQ(*img.Pixel(1, 1), grey(148));
  EXPECT_EQ(*img.Pixel(2, 2), grey(148));
}

TEST(CtlDraw, RampsBlendOutAndBack) {
  SImage img;
  ASSERT_TRUE(img.Create(7, 1, 0xFF000000u));
  CtlDraw::RampHLine(img, 0, 6, ARGB_MAKE(0, 0, 0, 0), ARGB_MAKE(255, 255, 0, 100), 1.0f);
  // Ramp of 3: u = 0, 0.5, 1; the middle colour rounds to (128, 128, 0, 50), which
  // blends onto black as red 128 * 128 / 255 = 64, blue 50 * 128 / 255 = 25.
  const uint32_t want[7] = {0xFF000000u, 0xFF400019u, 0xFFFF0064u, 0xFFFF0064u, 0xFF400019u, 0xFF000000u, 0xFF000000u};
  // The ramp covers columns 0 to 5, its end excluded, and climbs over three pixels before
  // mirroring back, so column 6 keeps the black.
  for (int i = 0; i < 7; i++) EXPECT_EQ(img.buf[i], want[i]) << i;

  SImage col;
  ASSERT_TRUE(col.Create(1, 5, 0xFF000000u));
  CtlDraw::RampVLine(col, 0, 4, ARGB_MAKE(255, 0, 0, 0), ARGB_MAKE(255, 0, 200, 0), 1.0f);
  // Four rows make a ramp of two, u being 0 and then 1, which is mirrored, so no blended middle
  // appears and row 4 stays black.
  const uint32_t wantc[5] = {0xFF000000u, 0xFF00C800u, 0xFF00C800u, 0xFF000000u, 0xFF000000u};
  for (int i = 0; i < 5; i++) EXPECT_EQ(col.buf[i], wantc[i]) << i;
}

}  // namespace
