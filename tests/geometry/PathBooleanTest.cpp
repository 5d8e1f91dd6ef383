// Outlines to path vectors and back, and the booleans of filled outlines: areas,
// pixels against the operands drawn directly, overlapping contours within one operand,
// empty results and the point limit.
#include <gtest/gtest.h>

#include <2geom/bezier-curve.h>
#include <2geom/sbasis-geometric.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "geometry/OutlinePath.h"
#include "geometry/PathBoolean.h"
#include "OutlineTestUtil.h"

namespace {

using Op = PathBoolean::Op;
using Result = PathBoolean::Result;

constexpr double kPi = std::numbers::pi;
constexpr int kSize = 200;  // the masks are kSize x kSize pixels

FT_Pos U(double px) { return static_cast<FT_Pos>(std::lround(px * 64)); }

// A circle of four cubic arcs in the normal orientation.
Contour Circle(double cx, double cy, double r) {
  const double k = 0.5522847498 * r;
  return {{U(cx + r), U(cy)},
          {U(cx + r), U(cy - k), FT_CURVE_TAG_CUBIC}, {U(cx + k), U(cy - r), FT_CURVE_TAG_CUBIC},
          {U(cx), U(cy - r)},
          {U(cx - k), U(cy - r), FT_CURVE_TAG_CUBIC}, {U(cx - r), U(cy - k), FT_CURVE_TAG_CUBIC},
          {U(cx - r), U(cy)},
          {U(cx - r), U(cy + k), FT_CURVE_TAG_CUBIC}, {U(cx - k), U(cy + r), FT_CURVE_TAG_CUBIC},
          {U(cx), U(cy + r)},
          {U(cx + k), U(cy + r), FT_CURVE_TAG_CUBIC}, {U(cx + r), U(cy + k), FT_CURVE_TAG_CUBIC}};
}

LxAlpha Cover(LxOutline& o) {
  LxAlpha m;
  m.Init(kSize, kSize);
  if (!o.IsEmpty()) {
    EXPECT_EQ(o.Render(m, IPoint{0, 0}), 0);
  }
  return m;
}

// The area the outline encloses, in square pixels, integrated over its curves (holes
// run the other way round and count negative).
double Area(const LxOutline& o) {
  double sum = 0;
  for (const Geom::Path& path : OutlinePath::ToPaths(o)) {
    Geom::Point centre;
    double area = 0;
    Geom::centroid(path.toPwSb(), centre, area);
    sum += area;
  }
  return std::fabs(sum);
}

Result Combine(Op op, std::vector<LxOutline>& operands, LxOutline& out) {
  PathBoolean b(op);
  for (const LxOutline& o : operands) b.Add(o);
  return b.Compute(out);
}

std::vector<LxOutline> Outlines(const std::vector<std::vector<Contour>>& list) {
  std::vector<LxOutline> v;
  for (const auto& cs : list) v.push_back(MakeOutline(cs));
  return v;
}

class PathBooleanTest : public OutlineTest {};

// Every curve comes back with its points within 1/64 pixel; explicit points exactly.
TEST_F(PathBooleanTest, OutlinesGoToPathsAndBack) {
  const Pt conic{U(30), U(5), FT_CURVE_TAG_CONIC}, cubic1{U(55), U(20), FT_CURVE_TAG_CUBIC},
      cubic2{U(55), U(40), FT_CURVE_TAG_CUBIC};
  struct Case {
    const char* what;
    std::vector<Contour> contours;
    bool exact;
  };
  const Case cases[] = {
      {"lines", {RectContour(10, 10, 50, 40), RectContour(60.5, 10.25, 90, 40)}, true},
      {"conic", {{{U(10), U(10)}, conic, {U(50), U(10)}, {U(50), U(40)}}}, true},
      {"cubic", {{{U(10), U(10)}, {U(50), U(10)}, cubic1, cubic2, {U(50), U(50)}, {U(10), U(50)}}}, true},
      // Two conic controls in a row: the point between them is implied.
      {"implied", {{{U(10), U(10)}, {U(20), U(3), FT_CURVE_TAG_CONIC}, {U(41), U(8), FT_CURVE_TAG_CONIC},
                    {U(50), U(10)}, {U(30), U(50)}}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LxOutline o = MakeOutline(c.contours);
    const Geom::PathVector paths = OutlinePath::ToPaths(o);
    LxOutline back;
    ASSERT_EQ(OutlinePath::FromPaths(paths, back), 0);
    if (c.exact) {
      EXPECT_TRUE(back.IsEqual(o));
    }
    const Geom::PathVector again = OutlinePath::ToPaths(back);
    ASSERT_EQ(again.size(), paths.size());
    for (size_t p = 0; p < paths.size(); p++) {
      ASSERT_EQ(again[p].size(), paths[p].size());
      for (size_t k = 0; k < paths[p].size(); k++) {
        const auto& a = dynamic_cast<const Geom::BezierCurve&>(paths[p][k]);
        const auto& b = dynamic_cast<const Geom::BezierCurve&>(again[p][k]);
        ASSERT_EQ(a.order(), b.order());
        for (unsigned i = 0; i <= a.order(); i++)
          EXPECT_LE(Geom::distance(a.controlPoint(i), b.controlPoint(i)), 1.0 / 64);
      }
    }
  }
}

// Two circles of radius 40 whose centres are 40 apart: each operation's area against
// the lens they share (Bézier circles are within 0.03% of true ones, the points within
// 1/128 pixel of theirs).
TEST_F(PathBooleanTest, TheFourOperationsOnTwoCircles) {
  const double r = 40, d = 40;
  const double circle = kPi * r * r;
  const double lens = 2 * r * r * std::acos(d / (2 * r)) - d / 2 * std::sqrt(4 * r * r - d * d);
  const struct {
    Op op;
    double area;
    int contours;
  } cases[] = {
      {Op::kUnion, 2 * circle - lens, 1},
      {Op::kSubtract, circle - lens, 1},
      {Op::kIntersect, lens, 1},
      {Op::kExclude, 2 * circle - 2 * lens, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.op));
    std::vector<LxOutline> in = Outlines({{Circle(80, 100, r)}, {Circle(80 + d, 100, r)}});
    LxOutline out;
    ASSERT_EQ(Combine(c.op, in, out), Result::kDone);
    EXPECT_EQ(out.n_contours, c.contours);
    EXPECT_NEAR(Area(out), c.area, c.area * 0.001);
    // Curves stay curves: the border is made of pieces of the circles' arcs.
    for (const Geom::Path& path : OutlinePath::ToPaths(out))
      for (const Geom::Curve& curve : path) EXPECT_EQ(dynamic_cast<const Geom::BezierCurve&>(curve).order(), 3u);
  }
}

// The union draws as the two circles drawn together. The rasteriser flattens each
// curve to within a fraction of a pixel in its own way, so the pixels at the edges,
// where pieces of the circles' arcs are drawn as curves of their own, differ by a
// few levels, those at the crossings a little more.
TEST_F(PathBooleanTest, UnionDrawsAsItsOperandsTogether) {
  std::vector<LxOutline> in = Outlines({{Circle(80.3, 100.1, 40)}, {Circle(115.6, 90.7, 33)}});
  LxOutline out;
  ASSERT_EQ(Combine(Op::kUnion, in, out), Result::kDone);
  LxOutline both = MakeOutline({Circle(80.3, 100.1, 40), Circle(115.6, 90.7, 33)});
  const LxAlpha a = Cover(out), b = Cover(both);
  long total = 0;
  int worst = 0;
  for (int i = 0; i < kSize * kSize; i++) {
    const int diff = std::abs(a.buf[i] - b.buf[i]);
    total += diff;
    worst = std::max(worst, diff);
  }
  EXPECT_LT(static_cast<double>(total) / (kSize * kSize), 0.05);
  EXPECT_LE(worst, 64);
}

// A smaller circle cut from the centre of a larger one leaves a ring: its hole is
// not covered, its band is.
TEST_F(PathBooleanTest, SubtractingACentredCircleLeavesARing) {
  std::vector<LxOutline> in = Outlines({{Circle(100, 100, 60)}, {Circle(100, 100, 30)}});
  LxOutline out;
  ASSERT_EQ(Combine(Op::kSubtract, in, out), Result::kDone);
  EXPECT_EQ(out.n_contours, 2);
  const LxAlpha m = Cover(out);
  EXPECT_EQ(At(m, 100, 100), 0);
  EXPECT_EQ(At(m, 100, 100 - 45), 255);
  EXPECT_EQ(At(m, 100 + 45, 100), 255);
  EXPECT_NEAR(Area(out), kPi * (60 * 60 - 30 * 30), 5);
}

// Two rectangles overlapping at a corner unite into one contour of eight corners.
TEST_F(PathBooleanTest, RectanglesUniteIntoOneContour) {
  std::vector<LxOutline> in = Outlines({{RectContour(20, 20, 100, 100)}, {RectContour(60, 60, 140, 140)}});
  LxOutline out;
  ASSERT_EQ(Combine(Op::kUnion, in, out), Result::kDone);
  EXPECT_EQ(out.n_contours, 1);
  EXPECT_EQ(out.n_points, 8);
  EXPECT_DOUBLE_EQ(Area(out), 2 * 80 * 80 - 40 * 40);
}

// Two 100 x 100 squares overlapping by half: the four operations' ink, pixel exact.
TEST_F(PathBooleanTest, SquaresOverlappingByHalfGiveExactInk) {
  const struct {
    Op op;
    double ink;
  } cases[] = {{Op::kUnion, 15000}, {Op::kSubtract, 5000}, {Op::kIntersect, 5000}, {Op::kExclude, 10000}};
  for (const auto& c : cases) {
    std::vector<LxOutline> in = Outlines({{RectContour(20, 20, 120, 120)}, {RectContour(70, 20, 170, 120)}});
    LxOutline out;
    ASSERT_EQ(Combine(c.op, in, out), Result::kDone) << static_cast<int>(c.op);
    LxAlpha m = Cover(out);
    double ink = 0;
    for (int y = 0; y < m.h; y++)
      for (int x = 0; x < m.w; x++) ink += m.buf[static_cast<size_t>(y) * m.w + x] / 255.0;
    EXPECT_DOUBLE_EQ(ink, c.ink) << static_cast<int>(c.op);
  }
}

// Overlapping contours within one operand count once by the non-zero rule; with the
// even-odd flag their overlap is a hole.
TEST_F(PathBooleanTest, OverlapsWithinAnOperandFollowItsFillRule) {
  const struct {
    int flags;
    double area;
  } cases[] = {{0, 80 * 80 + 80 * 40}, {FT_OUTLINE_EVEN_ODD_FILL, 80 * 80 + 80 * 40 - 40 * 80}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    // Two squares sharing half their area, and a square apart.
    std::vector<LxOutline> in = Outlines({{RectContour(10, 10, 90, 90), RectContour(50, 10, 130, 90)},
                                          {RectContour(10, 120, 50, 160)}});
    in[0].flags |= c.flags;
    LxOutline out;
    ASSERT_EQ(Combine(Op::kUnion, in, out), Result::kDone);
    EXPECT_DOUBLE_EQ(Area(out), c.area + 40 * 40);
  }
}

// Operations that leave nothing give an empty outline.
TEST_F(PathBooleanTest, EmptyResults) {
  const struct {
    const char* what;
    Op op;
    std::vector<std::vector<Contour>> operands;
  } cases[] = {
      {"disjoint intersect", Op::kIntersect, {{Circle(50, 50, 20)}, {Circle(150, 150, 20)}}},
      {"a shape excluding itself", Op::kExclude, {{Circle(80, 90, 40)}, {Circle(80, 90, 40)}}},
      {"cut away whole", Op::kSubtract, {{RectContour(40, 40, 80, 80)}, {RectContour(20, 20, 100, 100)}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<LxOutline> in = Outlines(c.operands);
    LxOutline out;
    EXPECT_EQ(Combine(c.op, in, out), Result::kEmpty);
    EXPECT_TRUE(out.IsEmpty());
  }
}

// A result of more points than an outline holds is refused.
TEST_F(PathBooleanTest, AResultPastThePointLimitIsRefused) {
  // Two operands of 100 disjoint 170-sided polygons each: 34000 points together.
  std::vector<Contour> a, b;
  for (int i = 0; i < 100; i++) {
    a.push_back(Polygon(170, 10 + (i % 10) * 20, 10 + (i / 10) * 20, 8));
    b.push_back(Polygon(170, 10 + (i % 10) * 20, 230 + (i / 10) * 20, 8));
  }
  std::vector<LxOutline> in = Outlines({a, b});
  LxOutline out;
  EXPECT_EQ(Combine(Op::kUnion, in, out), Result::kTooLarge);
  EXPECT_TRUE(out.IsEmpty());
}

}  // namespace
