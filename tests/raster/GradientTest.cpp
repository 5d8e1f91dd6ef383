/*
 * Checks the path from stops to pixels. AddStop builds the stops, BuildTable turns them into a
 * premultiplied colour table, and RenderGradient maps each pixel's position along a linear axis,
 * or its distance from a centre when the last argument is true, to an index in such a table. It
 * then composes that entry through an LxAlpha mask in the given MaskMode. CubInt interpolation,
 * stop export, archive round trips and the preview fills are tested alongside, and ReportCapture
 * records failed checks so that misuse shows up as recorded lines.
 */
#include <gtest/gtest.h>

#include <limits>

#include <cmath>

#include "frame/Archive.h"
#include "raster/ColorConv.h"
#include "raster/CubInt.h"
#include "raster/Gradient.h"
#include "raster/LxAlpha.h"
#include "raster/SImage.h"
#include "support/TestSupport.h"

namespace {

// Hue, saturation and lightness on a 0 to 240 scale: saturation 240 at lightness 120 gives a pure
// colour, hue 160 is blue, and lightness 240 with no saturation is white.
const HslColor kRed{0, 240, 120}, kBlue{160, 240, 120}, kBlack{0, 0, 0}, kWhite{0, 0, 240};

// Two stops, at positions 0 and 1, both with opacity 1; style stays 0 unless it is given.
Gradient TwoStops(HslColor a, HslColor b, int style = 0) {
  Gradient g;
  g.style = style;
  g.AddStop(0, 1, a);
  g.AddStop(1, 1, b);
  return g;
}

// Full coverage everywhere, so in replace mode each pixel receives its table entry unchanged.
LxAlpha FullMask(int w, int h) {
  LxAlpha m;
  m.Init(w, h);
  std::fill(m.buf, m.buf + w * h, 255);
  return m;
}

TEST(CubInt, LinearAndSmoothSegments) {
  // The first argument is the number of points that must be added before Eval; the second picks
  // linear (0) or smoothstep (1) segments.
  CubInt lin(3, 0), smooth(3, 1);
  for (auto* c : {&lin, &smooth}) {
    c->Add(0, 0);
    c->Add(0.5, 100);
    c->Add(1, 100);
  }
  EXPECT_DOUBLE_EQ(lin.Eval(0.25), 50);
  EXPECT_NEAR(smooth.Eval(0.25), 50, 1e-9);  // halfway is the average either way
  // Smoothstep changes slowest near the stops, linear at a constant rate.
  EXPECT_NEAR(lin.Eval(0.05), 10, 1e-9);
  // At 0.05 the local parameter in the segment from 0 to 0.5 is t = 0.1, and 3t^2 - 2t^3 = 0.028
  // of the rise of 100 gives 2.8, against 10 for the linear segment.
  EXPECT_NEAR(smooth.Eval(0.05), 100 * (3 * 0.01 - 2 * 0.001), 1e-9);
  // Outside the points the value is held at the first or last point's value.
  EXPECT_DOUBLE_EQ(lin.Eval(-1), 0);
  EXPECT_DOUBLE_EQ(lin.Eval(2), 100);
  // Two points at the same position make a hard edge.
  CubInt edge(4, 0);
  edge.Add(0, 0);
  edge.Add(0.5, 0);
  edge.Add(0.5, 200);
  edge.Add(1, 200);
  // At the doubled position the first point's value wins; any step past it gives the second.
  EXPECT_DOUBLE_EQ(edge.Eval(0.5), 0);
  EXPECT_DOUBLE_EQ(edge.Eval(0.5001), 200);
}

// Calling Eval before all declared points are added fails with cur==ns and returns 0; adding a
// third point to a CubInt sized for two fails with cur<=ns.
TEST(CubInt, MisuseIsAFailedCheck) {
  ReportCapture cap;
  CubInt c(2, 0);
  c.Add(0, 1);
  EXPECT_EQ(c.Eval(0), 0);
  c.Add(1, 2);
  c.Add(2, 3);
  ASSERT_EQ(cap.Count(), 2);
  EXPECT_EQ(cap.FailedLine(0), "cur==ns");
  EXPECT_EQ(cap.FailedLine(1), "cur<=ns");
}

TEST(Gradient, TableIsPremultipliedFromStartToEnd) {
  Gradient g;
  g.AddStop(0, 0.5f, kRed);
  g.AddStop(1, 1, kBlue);
  uint32_t t[11];
  ASSERT_TRUE(g.BuildTable(t, 11, 1.0f));
  EXPECT_EQ(t[0], 0x7F7F0000u);   // alpha trunc(127.5), red trunc(255 * 127.5 / 255)
  EXPECT_EQ(t[10], 0xFF0000FFu);
  // The third argument scales the opacity of every entry: half of 255 truncates to 127 at the
  // opaque end.
  ASSERT_TRUE(g.BuildTable(t, 11, 0.5f));
  EXPECT_EQ(t[10] >> 24, 127u);
  ReportCapture cap;
  Gradient one;
  one.AddStop(0, 1, kRed);
  // A single colour stop cannot make a table, so BuildTable reports nc>1 and returns false.
  EXPECT_FALSE(one.BuildTable(t, 11, 1.0f));
  EXPECT_EQ(cap.FailedLine(0), "nc>1");
}

TEST(Gradient, LinearAxisOfTenPixelsUsesTheEndEntriesOutside) {
  Gradient g = TwoStops(kBlack, kWhite);
  SImage img;
  img.Create(30, 1);
  LxAlpha m = FullMask(30, 1);
  // A horizontal axis from x = 10 to x = 20: pixels left of the start take the first entry, and
  // pixels from the end onward take the last.
  RenderGradient(img, g, m, {0, 0}, {10, 0, 0}, {20, 0, 0}, 1.0f, MaskMode::kReplace, false);
  uint32_t t[116];
  ASSERT_TRUE(g.BuildTable(t, 116, 1.0f));  // n = 100 + 15
  EXPECT_EQ(img.buf[0], t[0]);
  EXPECT_EQ(img.buf[9], t[0]);
  EXPECT_EQ(img.buf[10], t[0]);
  // Worked: 115 / 10 * 65536 = 753664, five steps give 3768320, and adding 0x8000 gives 3801088,
  // which is exactly 58 << 16.
  EXPECT_EQ(img.buf[15], t[58]);  // (0x8000 + 5 * round(115 / 10 * 65536)) >> 16
  EXPECT_EQ(img.buf[20], t[115]);
  EXPECT_EQ(img.buf[29], t[115]);
  // A gradient of length 0 draws nothing, even through a full mask.
  SImage blank;
  blank.Create(30, 1);
  RenderGradient(blank, g, m, {0, 0}, {5, 0, 0}, {5, 0, 0}, 1.0f, MaskMode::kReplace, false);
  for (int x = 0; x < 30; x++) EXPECT_EQ(blank.buf[x], 0u);
  // Neither does one that runs beyond any pixel (an infinite or enormous line).
  const float inf = std::numeric_limits<float>::infinity();
  // With both coordinates at 2e9 the axis is about 2.83e9 long, beyond the range of a 32-bit int.
  for (Vec3f far : {Vec3f{inf, 0, 0}, Vec3f{3e38f, 0, 0}, Vec3f{2e9f, 2e9f, 0}}) {
    RenderGradient(blank, g, m, {0, 0}, {5, 0, 0}, far, 1.0f, MaskMode::kReplace, false);
    for (int x = 0; x < 30; x++) EXPECT_EQ(blank.buf[x], 0u) << far.x;
  }
}

TEST(Gradient, RadialIndexFollowsTheDistance) {
  Gradient g = TwoStops(kBlack, kWhite);
  const int S = 201;
  SImage img;
  img.Create(S, S);
  LxAlpha m = FullMask(S, S);
  const float L = 80;
  // The radius is 80, the distance from the centre (100, 100) to the end point.
  RenderGradient(img, g, m, {0, 0}, {100, 100, 0}, {100 + L, 100, 0}, 1.0f, MaskMode::kReplace, true);
  // A pixel 40 from the centre should land near entry 40 * 220 / 80 = 110; beyond the radius the
  // index is held at 220.
  const int n = 100 + 120;
  std::vector<uint32_t> t(n + 1);
  ASSERT_TRUE(g.BuildTable(t.data(), n + 1, 1.0f));
  for (int y = 0; y < S; y += 7)
    for (int x = 0; x < S; x += 5) {
      double exact = std::min<double>(n, std::hypot(x - 100, y - 100) * n / L);
      // The fixed-point table lands within one step of the exact distance.
      uint32_t got = img.buf[y * S + x];
      int idx = -1;
      for (int i = 0; i <= n; i++)
        if (t[i] == got && std::fabs(i - exact) <= 1.5) idx = i;
      EXPECT_NE(idx, -1) << x << "," << y;
    }
}

TEST(Gradient, ComposeModesThroughPartialCoverage) {
  // Both stops are red, so every entry is the same and only the mask value and the mode change the
  // result.
  Gradient g = TwoStops(kRed, kRed);
  g.opacs[0].opacity = g.opacs[1].opacity = 0.5f;  // F = 0x7F7F0000
  // Worked: coverage 128 gives 127 * 129 >> 8 = 63, that is 0x3F. Over puts 129 = 256 - 127 (F's
  // alpha) on the target, so blue 0x80 becomes 0x40. Atop keeps the target alpha 0x80 and scales
  // F's red to 127 * 128 >> 8 = 0x3F.
  struct Case {
    MaskMode mode;
    int m;
    uint32_t before, after;
  } cases[] = {
      {MaskMode::kReplace, 255, 0x12345678, 0x7F7F0000},
      {MaskMode::kReplace, 128, 0x12345678, 0x3F3F0000},  // (F * 129) >> 8
      {MaskMode::kOver, 255, 0xFF000080, 0xFF7F0040},  // F + (D * 129) >> 8
      {MaskMode::kBehind, 255, 0xFF000080, 0xFF000080},  // behind an opaque pixel: nothing
      {MaskMode::kBehind, 255, 0x00000000, 0x7F7F0000},
      {MaskMode::kAtop, 255, 0x00000000, 0x00000000},  // atop a transparent pixel: nothing
      {MaskMode::kAtop, 255, 0x80000080, 0x803F0040},
  };
  for (const auto& c : cases) {
    SImage img;
    img.Create(1, 1, c.before);
    LxAlpha m;
    m.Init(1, 1);
    m.buf[0] = static_cast<uint8_t>(c.m);
    RenderGradient(img, g, m, {0, 0}, {0, 0, 0}, {10, 0, 0}, 1.0f, c.mode, false);
    EXPECT_EQ(img.buf[0], c.after) << "mode " << static_cast<int>(c.mode) << " m " << c.m;
  }
}

TEST(Gradient, ExportStopsRoundToWholePercents) {
  Gradient g;
  // Stops are written as position, opacity, colour and sel.
  g.colors = {{1, 0, kBlue, 0}, {0, 0, kRed, 0}};  // stored out of order
  g.opacs = {{0, 1, {}, 0}, {0.333f, 0.5f, {}, 0}, {1, 1, {}, 0}};
  std::vector<Gradient::ExportStop> list;
  // Export merges the positions of both lists (here 0, 0.333 and 1) and gives each position an
  // opacity and a colour.
  ASSERT_TRUE(g.ExportStops(list));
  ASSERT_EQ(list.size(), 3u);
  // Each entry holds the position at index 0, the opacity at 1 and the colour from 2 on, with red
  // at 2 and blue at 4.
  EXPECT_FLOAT_EQ(list[0][0], 0);
  EXPECT_FLOAT_EQ(list[1][0], 0.33f);
  EXPECT_FLOAT_EQ(list[2][0], 1);
  // Opacity at 0.33 on the line from (0, 1) to (0.333, 0.5).
  EXPECT_NEAR(list[1][1], 1 - 0.5 * 0.33 / 0.333, 1e-5);
  EXPECT_FLOAT_EQ(list[0][2], 1);  // red
  EXPECT_FLOAT_EQ(list[2][4], 1);  // blue
  // ExportStops sorts g.colors in place.
  EXPECT_EQ(g.colors[0].position, 0);  // the stored list is sorted
}

TEST(Gradient, ArchiveRoundTripAndBadBlocks) {
  Gradient g = TwoStops(kRed, kBlue, 1);
  g.AddStop(0.5f, 0.25f, kWhite);
  g.colors[2].sel = 1;  // not stored, not compared
  ArchiveOut out;
  g.Write(out);
  // Worked: a 16-byte header of four ints, 16 bytes for each of three colour stops and 8 for each
  // of three opacity stops, 88 bytes in all; the AddStop at 0.5 grew both lists.
  EXPECT_EQ(out.Size(), 16u + 3 * 16 + 3 * 8);
  Gradient back;
  ArchiveIn in(out.Data());
  back.Read(in);
  EXPECT_TRUE(back == g);
  back.opacs[1].opacity = 0.9f;
  EXPECT_FALSE(back == g);

  // The block holds the version, a zero, the colour and opacity counts, then stopsWritten
  // four-byte floats; two stops of each kind need 2 * 16 + 2 * 8 = 48 bytes, which is 12 floats.
  auto block = [](int version, int nc, int no, int stopsWritten) {
    ArchiveOut a;
    a.WriteInt(version);
    a.WriteInt(0);
    a.WriteInt(nc);
    a.WriteInt(no);
    for (int i = 0; i < stopsWritten; i++) a.WriteFloat(0);
    return a.Data();
  };
  const std::vector<std::vector<uint8_t>> bad = {
      block(2, 2, 2, 12),           // newer version
      block(1, 1, 2, 12),           // one colour stop
      block(1, 2, -5, 12),          // negative count
      block(1, 0x7FFFFFFF, 2, 12),  // count beyond the data
      block(1, 2, 2, 11),           // data ends early
  };
  for (const auto& b : bad) {
    Gradient x = g;
    ArchiveIn bin(b);
    EXPECT_THROW(x.Read(bin), ArchiveError);
    EXPECT_TRUE(x == g);  // a failed read keeps the gradient
  }
}

TEST(Gradient, PreviewFillAndRamp) {
  Gradient g = TwoStops(kBlack, kWhite);
  g.rct = {0, 0, 20, 2};
  g.from = {0, 0};
  g.to = {19, 0};
  SImage img;
  img.Create(20, 2, RGB_MAKE(1, 2, 3));
  FillGradient(img, g);
  EXPECT_EQ(img.buf[0], 0xFF000000u);
  EXPECT_EQ(img.buf[19], 0xFFFFFFFFu);
  EXPECT_EQ(img.buf[20 + 19], 0xFFFFFFFFu);
  g.to = g.from;  // equal points draw nothing
  img.Fill(RGB_MAKE(1, 2, 3));
  FillGradient(img, g);
  EXPECT_EQ(img.buf[5], RGB_MAKE(1, 2, 3));

  SImage r;
  r.Create(4, 10, 0);
  // A ramp over the whole 4 x 10 image from opaque black to opaque white, at an angle of pi / 2.
  RampRect(r, 0, 0, 4, 10, 0xFF000000, 0xFFFFFFFF, static_cast<float>(M_PI / 2), 1);
  EXPECT_EQ(r.buf[0], 0xFF000000u);
  EXPECT_EQ(r.buf[9 * 4 + 3], 0xFFFFFFFFu);
  EXPECT_EQ(r.buf[5 * 4], r.buf[5 * 4 + 3]);  // at 90 degrees rows are uniform
  EXPECT_LT(r.buf[2 * 4] & 0xFF, r.buf[7 * 4] & 0xFF);
}

}  // namespace
