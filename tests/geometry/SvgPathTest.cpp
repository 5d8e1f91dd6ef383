// SVG path data: the grammar, building contours, filling and stroking them.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "geometry/SvgPath.h"
#include "OutlineTestUtil.h"

namespace {

class SvgPathTest : public OutlineTest {};

TEST_F(SvgPathTest, ReadsEveryCommandAndNumberForm) {
  const struct {
    const char* d;
    size_t items;              // moves and segments
    double x0, y0, x1, y1;     // bounds, control points included
  } cases[] = {
      {"M0 0L10 0L10 10Z", 3, 0, 0, 10, 10},
      {"m1,1 h9 v9 h-9 z", 4, 1, 1, 10, 10},
      {"M0,0C5,-5 10,5 10,0S20,5 20,0", 3, 0, -5, 20, 5},
      {"M0 0Q5 10 10 0T20 0", 3, 0, -10, 20, 10},
      // Numbers run together: signs and second decimal points start new ones.
      {"M.5.5L-.5-.5l1e1,0", 3, -0.5, -0.5, 9.5, 0.5},
      {"M+1 +1L2e0 2", 2, 1, 1, 2, 2},
      // Arc flags without separators: the half circle below the chord.
      {"M0 0a5 5 0 1010 0", 3, 0, 0, 10, 5},
      {"M0 0 10 0 10 10", 3, 0, 0, 10, 10},  // pairs after a move are lines
  };
  for (const auto& c : cases) {
    SvgPath p;
    std::string error;
    ASSERT_TRUE(p.Parse(c.d, error)) << c.d << ": " << error;
    EXPECT_EQ(p.Items().size(), c.items) << c.d;
    double x0, y0, x1, y1;
    p.Bounds(x0, y0, x1, y1);
    EXPECT_NEAR(x0, c.x0, 0.6) << c.d;
    EXPECT_NEAR(y0, c.y0, 0.6) << c.d;
    EXPECT_NEAR(x1, c.x1, 0.6) << c.d;
    EXPECT_NEAR(y1, c.y1, 0.6) << c.d;
  }
}

TEST_F(SvgPathTest, AnErrorKeepsWhatCameBefore) {
  const struct {
    const char* d;
    size_t kept;
  } cases[] = {
      {"M0 0L10 0L10 10Lx", 3},
      {"M0 0L10 0 Z 5 5", 2},
      {"L10 10", 0},
      {"M0 0L1e999 0", 1},   // not a finite number
      {"M0 0Linf 0", 1},
      {"M0 0Lnan 0", 1},
      {"M0 0L0x10 0", 1},
      {"", 0},
  };
  for (const auto& c : cases) {
    SvgPath p;
    std::string error;
    EXPECT_FALSE(p.Parse(c.d, error)) << c.d;
    EXPECT_FALSE(error.empty()) << c.d;
    EXPECT_EQ(p.Items().size(), c.kept) << c.d;
  }
}

TEST_F(SvgPathTest, NumbersDoNotDependOnTheLocale) {
  // A locale whose decimal mark is a comma, where one is installed.
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = old ? old : "C";
  const bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
  SvgPath p;
  std::string error;
  ASSERT_TRUE(p.Parse("M0.5 0L10.25 0L10 10Z", error)) << error;
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_DOUBLE_EQ(p.Items()[0].p[0], 0.5);
  EXPECT_DOUBLE_EQ(p.Items()[1].p[0], 10.25);
  if (!comma) GTEST_SKIP() << "no locale with a decimal comma is installed";
}

TEST_F(SvgPathTest, ParsingStopsPastTheSegmentLimit) {
  std::string d = "M0 0";
  for (size_t i = 0; i <= SvgPath::kMaxItems; i++) d += "l1 0";
  SvgPath p;
  std::string error;
  EXPECT_FALSE(p.Parse(d, error));
  EXPECT_NE(error.find("segments"), std::string::npos) << error;
}

TEST_F(SvgPathTest, FillMapsThroughTheAffine) {
  SvgPath p;
  p.MoveTo(0, 0);
  p.LineTo(10, 0);
  p.LineTo(10, 5);
  p.ClosePath();
  p.MoveTo(50, 50);  // a lone move is no contour
  LxOutline o;
  ASSERT_TRUE(p.Fill(SvgPath::Affine{2, 0, 0, 3, 1, 1}, o));
  EXPECT_EQ(o.n_contours, 1);
  const FT_BBox b = o.GetCBox();
  EXPECT_EQ(b.xMin, 64);
  EXPECT_EQ(b.yMin, 64);
  EXPECT_EQ(b.xMax, 21 * 64);
  EXPECT_EQ(b.yMax, 16 * 64);
  // A coordinate beyond the outline's range is refused.
  EXPECT_FALSE(p.Fill(SvgPath::Affine{1e9, 0, 0, 1, 0, 0}, o));
  EXPECT_TRUE(o.IsEmpty());
}

TEST_F(SvgPathTest, StrokeCapsAndJoins) {
  // A right angle: the miter join reaches the corner's outer point, the bevel and round
  // joins stay inside it; a square cap reaches past the ends, a butt cap does not.
  SvgPath p;
  p.MoveTo(0, 0);
  p.LineTo(100, 0);
  p.LineTo(100, 100);
  struct Case {
    SvgPath::Cap cap;
    SvgPath::Join join;
    FT_Pos xMin, xMax;  // 26.6
  } cases[] = {
      {SvgPath::Cap::kButt, SvgPath::Join::kMiter, 0, 105 * 64},
      {SvgPath::Cap::kSquare, SvgPath::Join::kMiter, -5 * 64, 105 * 64},
      {SvgPath::Cap::kRound, SvgPath::Join::kRound, -5 * 64, 105 * 64},
  };
  for (const Case& c : cases) {
    LxOutline o;
    ASSERT_TRUE(p.Stroke(1, 10, c.cap, c.join, 4, o));
    const FT_BBox b = o.GetCBox();
    EXPECT_NEAR(b.xMin, c.xMin, 8) << int(c.cap);
    EXPECT_NEAR(b.xMax, c.xMax, 8) << int(c.cap);
    EXPECT_NEAR(b.yMin, -5 * 64, 8);
  }
  // The corner's outer point (105, -5) lies in the miter band, not in the bevel's.
  auto covers = [&](SvgPath::Join join) {
    LxOutline o;
    EXPECT_TRUE(p.Stroke(1, 10, SvgPath::Cap::kButt, join, 4, o));
    LxAlpha mask;
    EXPECT_NE(mask.Init(120, 120), nullptr);
    EXPECT_EQ(o.Render(mask, IPoint{-10, -10}), 0);
    return mask.buf[(-4 + 10) * mask.w + (104 + 10)];
  };
  EXPECT_GT(covers(SvgPath::Join::kMiter), 200);
  EXPECT_LT(covers(SvgPath::Join::kBevel), 50);
  // A contour that never leaves its start point has nothing to stroke.
  SvgPath dot;
  dot.MoveTo(5, 5);
  dot.LineTo(5, 5);
  LxOutline o;
  EXPECT_FALSE(dot.Stroke(1, 10, SvgPath::Cap::kRound, SvgPath::Join::kRound, 4, o));
}

}  // namespace
