// Outline life cycle, combination, geometry, stroking, rasterisation and path output.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "geometry/CuShape.h"
#include "geometry/PathSink.h"
#include "support/TestSupport.h"
#include "OutlineTestUtil.h"

namespace {

FT_Orientation OrientationOf(const LxOutline& o) {
  return FT_Outline_Get_Orientation(const_cast<LxOutline*>(&o));
}

// Records the calls of an export as text.
class RecordingSink : public PathSink {
 public:
  std::string log;
  bool bpath() override { log += "B;"; return true; }
  void moveto(float x, float y) override { Add("M", {x, y}); }
  void lineto(float x, float y) override { Add("L", {x, y}); }
  void conicto(float qx, float qy, float x, float y) override { Add("Q", {qx, qy, x, y}); }
  void cubicto(float a, float b, float c, float d, float x, float y) override { Add("C", {a, b, c, d, x, y}); }
  bool epath() override { log += "E;"; return true; }

 private:
  void Add(const char* cmd, std::initializer_list<float> v) {
    log += cmd;
    char buf[32];
    for (float f : v) {
      std::snprintf(buf, sizeof buf, " %g", f);
      log += buf;
    }
    log += ";";
  }
};

// ---------------------------------------------------------------- life cycle

TEST_F(OutlineTest, EmptyOutlineAndFree) {
  LxOutline o;
  EXPECT_TRUE(o.IsEmpty());
  EXPECT_EQ(o.n_points, 0);
  o.Free();  // safe on an empty outline
  LxOutline r = RectOutline(0, 0, 2, 2);
  EXPECT_FALSE(r.IsEmpty());
  r.Free();
  EXPECT_TRUE(r.IsEmpty());
  EXPECT_EQ(r.n_points, 0);
  EXPECT_EQ(r.n_contours, 0);
  EXPECT_EQ(r.tags, nullptr);
  EXPECT_EQ(r.contours, nullptr);
  EXPECT_EQ(r.flags, 0);
}

TEST_F(OutlineTest, MoveHandsTheArraysOver) {
  LxOutline a = RectOutline(0, 0, 2, 2);
  FT_Vector* p = a.points;
  LxOutline b(std::move(a));
  EXPECT_TRUE(a.IsEmpty());
  EXPECT_EQ(b.points, p);
  LxOutline c = RectOutline(1, 1, 3, 3);
  c = std::move(b);
  EXPECT_EQ(c.points, p);
  EXPECT_TRUE(b.IsEmpty());
}

TEST_F(OutlineTest, IsEqual) {
  LxOutline e1, e2;
  LxOutline a = RectOutline(0, 0, 2, 2), b = RectOutline(0, 0, 2, 2);
  EXPECT_TRUE(e1.IsEqual(e2));
  EXPECT_FALSE(e1.IsEqual(a));
  EXPECT_FALSE(a.IsEqual(e1));
  EXPECT_TRUE(a.IsEqual(b));
  b.flags |= FT_OUTLINE_EVEN_ODD_FILL;  // the fill rule is not compared
  EXPECT_TRUE(a.IsEqual(b));
  b.tags[2] = FT_CURVE_TAG_CONIC;
  EXPECT_FALSE(a.IsEqual(b));
  b.tags[2] = FT_CURVE_TAG_ON;
  b.points[3].y += 1;
  EXPECT_FALSE(a.IsEqual(b));
}

TEST_F(OutlineTest, CopyIsIndependentAndKeepsFillRule) {
  LxOutline a = MakeOutline({RectContour(0, 0, 4, 4), RectContour(1, 1, 2, 2)});
  a.flags |= FT_OUTLINE_EVEN_ODD_FILL;
  LxOutline dst = RectOutline(5, 5, 6, 6);  // freed by Copy
  ASSERT_EQ(a.Copy(dst), 0);
  EXPECT_TRUE(dst.IsEqual(a));
  EXPECT_NE(dst.points, a.points);
  EXPECT_TRUE(dst.flags & FT_OUTLINE_EVEN_ODD_FILL);
  EXPECT_TRUE(dst.flags & FT_OUTLINE_OWNER);
  dst.points[0].x = 999;
  EXPECT_EQ(a.points[0].x, 0);
  LxOutline empty, dst2 = RectOutline(0, 0, 1, 1);
  ASSERT_EQ(empty.Copy(dst2), 0);
  EXPECT_TRUE(dst2.IsEmpty());
}

TEST_F(OutlineTest, HasAreaAndCBox) {
  LxOutline line = MakeOutline({{{0, 64}, {640, 64}}});
  EXPECT_FALSE(line.HasArea());
  LxOutline sq = RectOutline(1, 2, 3, 5);
  EXPECT_TRUE(sq.HasArea());
  FT_BBox b = sq.GetCBox();
  EXPECT_EQ(b.xMin, 64);
  EXPECT_EQ(b.yMin, 128);
  EXPECT_EQ(b.xMax, 192);
  EXPECT_EQ(b.yMax, 320);
}

TEST_F(OutlineTest, GetRectRoundsHalvesAwayFromZeroAndAddsASparePixel) {
  struct Case {
    FT_Pos lo, hi;
    int margin;
    IRect want;
  } cases[] = {
      {0, 640, 0, {-1, -1, 11, 11}},
      {-32, 31, 0, {-2, -2, 1, 1}},  // -32 -> -1, 31 -> 0
      {-31, 32, 0, {-1, -1, 2, 2}},  // -31 -> 0, 32 -> 1
      {-33, 95, 0, {-2, -2, 2, 2}},  // -33 -> -1, 95 -> 1
      {32, 96, 2, {-2, -2, 5, 5}},   // 32 -> 1, 96 -> 2
      {-640, -64, 1, {-12, -12, 1, 1}},
  };
  for (const Case& c : cases) {
    LxOutline o = MakeOutline({{{c.lo, c.lo}, {c.lo, c.hi}, {c.hi, c.hi}, {c.hi, c.lo}}});
    EXPECT_EQ(o.GetRect(c.margin), c.want) << c.lo << ".." << c.hi << " margin " << c.margin;
  }
}

TEST_F(OutlineTest, NormFrameMapsTheBoxOntoTheUnitBox) {
  LxOutline o = RectOutline(0, 0, 10, 5);
  float hw = 0, hh = 0;
  bool degenerate = true;
  Matrix4 n = o.NormFrame(&hw, &hh, &degenerate);
  EXPECT_FALSE(degenerate);
  EXPECT_FLOAT_EQ(hw, 0.5f);
  EXPECT_FLOAT_EQ(hh, 0.25f);
  float x = 0, y = 0;  // top-left corner -> left, up
  n.Apply(x, y);
  EXPECT_FLOAT_EQ(x, -0.5f);
  EXPECT_FLOAT_EQ(y, 0.25f);
  x = 10, y = 5;
  n.Apply(x, y);
  EXPECT_FLOAT_EQ(x, 0.5f);
  EXPECT_FLOAT_EQ(y, -0.25f);
  EXPECT_FLOAT_EQ(n.m[2][2], -1.0f);

  LxOutline flat = MakeOutline({{{0, 0}, {640, 0}}});
  EXPECT_EQ(flat.NormFrame(nullptr, nullptr, &degenerate), Matrix4::Identity());
  EXPECT_TRUE(degenerate);
}

// ---------------------------------------------------------------- combining

TEST_F(OutlineTest, MergeAppendsContoursAndResetsFlags) {
  LxOutline a = RectOutline(0, 0, 2, 2);
  a.flags |= FT_OUTLINE_EVEN_ODD_FILL;
  LxOutline b = MakeOutline({RectContour(3, 3, 4, 4), RectContour(5, 5, 6, 6)});
  std::vector<FT_Vector> pa = PointsOf(a), pb = PointsOf(b);
  ASSERT_EQ(a.Merge(b), 0);
  ASSERT_EQ(a.n_points, 12);
  ASSERT_EQ(a.n_contours, 3);
  EXPECT_EQ(a.contours[0], 3);
  EXPECT_EQ(a.contours[1], 7);
  EXPECT_EQ(a.contours[2], 11);
  for (int i = 0; i < 4; i++) EXPECT_TRUE(a.points[i] == pa[i]);
  for (int i = 0; i < 8; i++) EXPECT_TRUE(a.points[4 + i] == pb[i]);
  EXPECT_EQ(a.flags, FT_OUTLINE_OWNER);  // non-zero rule after a merge
  EXPECT_EQ(b.contours[0], 7);           // other is consumed: its ends were shifted
}

TEST_F(OutlineTest, MergeIntoEmptyOutline) {
  LxOutline a;
  LxOutline b = RectOutline(3, 3, 4, 4);
  std::vector<FT_Vector> pb = PointsOf(b);
  ASSERT_EQ(a.Merge(b), 0);
  ASSERT_EQ(a.n_points, 4);
  EXPECT_EQ(a.contours[0], 3);
  EXPECT_TRUE(PointsOf(a) == pb);
}

TEST_F(OutlineTest, MergeOverflowLeavesBothUnchanged) {
  struct Case {
    int p1, p2;
    int rc;
  } cases[] = {{20000, 15000, -1}, {20000, 12768, -1}, {20000, 12767, 0}};
  for (const Case& c : cases) {
    LxOutline a = MakeOutline({Polygon(c.p1, 500, 500, 400)});
    LxOutline b = MakeOutline({Polygon(c.p2, 500, 500, 300)});
    LxOutline a0, b0;
    ASSERT_EQ(a.Copy(a0), 0);
    ASSERT_EQ(b.Copy(b0), 0);
    EXPECT_EQ(a.Merge(b), c.rc) << c.p1 << " + " << c.p2;
    if (c.rc == -1) {
      EXPECT_TRUE(a.IsEqual(a0));
      EXPECT_TRUE(b.IsEqual(b0));
    } else {
      EXPECT_EQ(a.n_points, c.p1 + c.p2);
    }
  }
}

TEST_F(OutlineTest, MergeOfAnEmptyOutlineIsReported) {
  LxOutline a = RectOutline(0, 0, 2, 2), none;
  ReportCapture rc;
  EXPECT_EQ(a.Merge(none), 0);
  ASSERT_EQ(rc.Count(), 1);
  EXPECT_EQ(rc.FailedLine(), "(p1>=0)&&(c1>=0)&&(p2>0)&&(c2>0)");
  EXPECT_EQ(a.n_points, 4);
}

TEST_F(OutlineTest, InvertMakesTheRectangleWithAHole) {
  LxOutline o = RectOutline(3, 2, 7, 6);
  // Start from the reversed (PostScript) orientation: Invert must fix it first.
  FT_Outline_Reverse(&o);
  ASSERT_EQ(o.Invert(IRect{0, 0, 10, 8}), 0);
  ASSERT_EQ(o.n_contours, 2);
  ASSERT_EQ(o.n_points, 8);
  EXPECT_EQ(o.contours[1], 7);
  LxAlpha m;
  ASSERT_NE(m.Init(10, 8), nullptr);
  ASSERT_EQ(o.Render(m, IPoint{0, 0}), 0);
  for (int y = 0; y < 8; y++)
    for (int x = 0; x < 10; x++) {
      bool hole = x >= 3 && x < 7 && y >= 2 && y < 6;
      EXPECT_EQ(At(m, x, y), hole ? 0 : 255) << x << "," << y;
    }
}

TEST_F(OutlineTest, ExtractContour) {
  LxOutline o = MakeOutline({RectContour(0, 0, 1, 1), {{0, 0}, {64, 64, FT_CURVE_TAG_CONIC}, {128, 0}}});
  LxOutline c;
  ASSERT_EQ(o.ExtractContour(1, c), 0);
  ASSERT_EQ(c.n_points, 3);
  ASSERT_EQ(c.n_contours, 1);
  EXPECT_EQ(c.contours[0], 2);
  EXPECT_TRUE(c.points[1] == (FT_Vector{64, 64}));
  EXPECT_EQ(c.tags[1], FT_CURVE_TAG_CONIC);
  LxOutline d;
  EXPECT_EQ(o.ExtractContour(2, d), -1);
  EXPECT_EQ(o.ExtractContour(-1, d), -1);
  EXPECT_TRUE(d.IsEmpty());
}

// ---------------------------------------------------------------- geometry

TEST_F(OutlineTest, TransformScalesAndTranslates) {
  LxOutline o = RectOutline(1, 1, 2, 3);
  Matrix4 m = Matrix4::Scaling(2, 0.5f) * Matrix4::Translation(10, -1);
  o.Transform(m);
  FT_BBox b = o.GetCBox();
  EXPECT_EQ(b.xMin, 2 * 64 + 640);
  EXPECT_EQ(b.xMax, 4 * 64 + 640);
  EXPECT_EQ(b.yMin, 32 - 64);
  EXPECT_EQ(b.yMax, 96 - 64);
  EXPECT_EQ(OrientationOf(o), FT_ORIENTATION_TRUETYPE);
}

TEST_F(OutlineTest, MirroringTransformKeepsTheNormalOrientation) {
  LxOutline o = RectOutline(1, 1, 3, 2);
  ASSERT_EQ(OrientationOf(o), FT_ORIENTATION_TRUETYPE);
  Matrix4 mirror;
  mirror.m[0][0] = -1;
  // FreeType's transform alone turns the orientation over ...
  LxOutline plain;
  ASSERT_EQ(o.Copy(plain), 0);
  FT_Matrix fm = {-65536, 0, 0, 65536};
  FT_Outline_Transform(&plain, &fm);
  EXPECT_EQ(OrientationOf(plain), FT_ORIENTATION_POSTSCRIPT);
  // ... Transform turns it back.
  o.Transform(mirror);
  EXPECT_EQ(OrientationOf(o), FT_ORIENTATION_TRUETYPE);
  FT_BBox b = o.GetCBox();
  EXPECT_EQ(b.xMin, -3 * 64);
  EXPECT_EQ(b.xMax, -1 * 64);
  // Same points as the plain mirror image, in reverse order.
  for (int i = 0; i < 4; i++) EXPECT_TRUE(o.points[i] == plain.points[3 - i]) << i;
}

TEST_F(OutlineTest, OrientationFixKeepsClosingCubicsDecodable) {
  // A contour in PostScript orientation that closes with a cubic curve, as glyphs of
  // CFF fonts do: reversed, it would start on a cubic control point.
  const char C = FT_CURVE_TAG_CUBIC;
  LxOutline o = MakeOutline({{{128, 128}, {512, 128}, {512, 512}, {128, 512}, {32, 384, C}, {32, 256, C}}});
  ASSERT_EQ(OrientationOf(o), FT_ORIENTATION_POSTSCRIPT);
  LxAlpha before, after;
  ASSERT_NE(before.Init(10, 10), nullptr);
  ASSERT_NE(after.Init(10, 10), nullptr);
  ASSERT_EQ(o.Render(before, IPoint{0, 0}), 0);
  o.FixOrientation();
  EXPECT_EQ(OrientationOf(o), FT_ORIENTATION_TRUETYPE);
  EXPECT_EQ(o.tags[0], FT_CURVE_TAG_ON);
  EXPECT_TRUE(o.points[0] == (FT_Vector{128, 512}));  // starts at its first on-curve point
  ASSERT_EQ(o.Render(after, IPoint{0, 0}), 0);
  EXPECT_EQ(std::memcmp(before.buf, after.buf, 100), 0);  // the same shape
  RecordingSink sink;
  EXPECT_EQ(o.Export(&sink), 0);
}

TEST_F(OutlineTest, ShearMovesXByTruncatedYTimesK) {
  LxOutline o = MakeOutline({{{0, 100}, {10, -100}, {20, 3}}});
  o.Shear(0.5f);
  EXPECT_EQ(o.points[0].x, 50);
  EXPECT_EQ(o.points[1].x, -40);
  EXPECT_EQ(o.points[2].x, 21);  // trunc(1.5)
  EXPECT_EQ(o.points[2].y, 3);
}

TEST_F(OutlineTest, EmboldenZeroChangesNothing) {
  LxOutline o = MakeOutline({Polygon(7, 5, 5, 4), RectContour(1, 1, 2, 2)});
  std::vector<FT_Vector> before = PointsOf(o);
  o.Embolden(0);
  EXPECT_TRUE(PointsOf(o) == before);
}

TEST_F(OutlineTest, EmboldenMovesAlongTheBisector) {
  // A square with a doubled corner point: the zero-length edge has no normal, so the
  // two copies move along their other edge's normal instead of dividing by zero.
  LxOutline o = MakeOutline({{{0, 0}, {0, 640}, {0, 640}, {640, 640}, {640, 0}}});
  o.Embolden(64);
  std::vector<FT_Vector> want = {{-45, -45}, {-64, 640}, {0, 704}, {685, 685}, {685, -45}};
  for (int i = 0; i < 5; i++)
    EXPECT_TRUE(o.points[i] == want[i]) << i << ": " << o.points[i].x << "," << o.points[i].y;
  // Negative distances shrink.
  LxOutline s = RectOutline(0, 0, 10, 10);
  s.Embolden(-64);
  FT_BBox b = s.GetCBox();
  EXPECT_EQ(b.xMin, 45);
  EXPECT_EQ(b.xMax, 640 - 45);
  // A contour whose points all coincide stays where it is.
  LxOutline dot = MakeOutline({{{64, 64}, {64, 64}, {64, 64}}});
  dot.Embolden(64);
  for (int i = 0; i < 3; i++) EXPECT_TRUE(dot.points[i] == (FT_Vector{64, 64}));
}

TEST_F(OutlineTest, WarpWithUnknownKindChangesNothing) {
  for (int kind : {0, 7, -1}) {
    LxOutline o = MakeOutline({Polygon(9, 30, 20, 10)});
    std::vector<FT_Vector> before = PointsOf(o);
    FT_Vector a{5, 6}, b{7, 8};
    o.Warp(kind, 0.75f, 0.3f, 1000, &a, &b);
    EXPECT_TRUE(PointsOf(o) == before) << kind;
    EXPECT_TRUE(a == (FT_Vector{5, 6}));
    EXPECT_TRUE(b == (FT_Vector{7, 8}));
  }
}

TEST_F(OutlineTest, ArcWarpsAtTheirFlatAmountStayFlat) {
  struct Case {
    int kind;
    float amount;
  } cases[] = {{3, 1.0f / 3}, {4, 1.0f / 3}, {5, 1.0f / 3}, {6, 0.5f}};
  for (const Case& c : cases)
    for (float origin : {0.0f, -0.5f, 0.5f}) {
      LxOutline o = MakeOutline({Polygon(40, 300, 200, 150), RectContour(1, 1, 20, 3)});
      std::vector<FT_Vector> before = PointsOf(o);
      o.Warp(c.kind, c.amount, origin, 2048);
      for (int i = 0; i < o.n_points; i++) {
        EXPECT_EQ(o.points[i].x, before[i].x);
        EXPECT_LE(std::abs(o.points[i].y - before[i].y), 1) << "kind " << c.kind << " point " << i;
      }
    }
}

TEST_F(OutlineTest, ArcWarpBendsAndCarriesTheExtraPoints) {
  // Glyph-like outline in font units, y up: a bar from x 0..1000, y 0..500.
  LxOutline o = MakeOutline({{{0, 0}, {500, 0}, {1000, 0}, {1000, 500}, {500, 500}, {0, 500}}});
  FT_Vector a{500, 500}, b{500, 0};
  o.Warp(4, 1.0f, 0, 1000, &a, &b);  // arc upper: the top's middle rises by 2 * size
  EXPECT_EQ(o.points[4].y, 2500);
  EXPECT_EQ(o.points[1].y, 0);   // the lower curve is flat
  EXPECT_EQ(o.points[4].x, 500);  // vertical only
  EXPECT_TRUE(a == o.points[4]);
  EXPECT_TRUE(b == o.points[1]);
  EXPECT_GT(o.points[5].y, 500);  // the ends rise too, less than the middle
  EXPECT_LT(o.points[5].y, 2500);
  EXPECT_NEAR(o.points[5].y, o.points[3].y, 1);  // symmetric
}

TEST_F(OutlineTest, CircleWarpBendsAroundTheCentre) {
  LxOutline o = MakeOutline({{{0, 0}, {1000, 0}, {1000, 200}, {0, 200}}});
  o.Warp(1, 1.0f, 0, 1000);
  // The ends of the baseline bend down symmetrically about the centre x = 500.
  EXPECT_LT(o.points[0].y, 0);
  EXPECT_EQ(o.points[0].y, o.points[1].y);
  EXPECT_NEAR(o.points[0].x + o.points[1].x, 1000, 1);
  LxOutline p = MakeOutline({{{0, 0}, {1000, 0}, {1000, 200}, {0, 200}}});
  p.Warp(2, 1.0f, 0, 1000);
  EXPECT_GT(p.points[0].y, 0);  // circle outside bends the other way
}

// ---------------------------------------------------------------- stroking

TEST_F(OutlineTest, StrokeBandIsCentredOnTheEdges) {
  LxOutline src = RectOutline(3, 3, 13, 13);
  LxOutline band = RectOutline(0, 0, 1, 1);  // replaced
  ASSERT_EQ(band.Stroke(src, 64), 0);
  LxAlpha m;
  ASSERT_NE(m.Init(16, 16), nullptr);
  ASSERT_EQ(band.Render(m, IPoint{0, 0}), 0);
  EXPECT_EQ(At(m, 2, 8), 255);  // outside half of the band
  EXPECT_EQ(At(m, 3, 8), 255);  // inside half
  EXPECT_EQ(At(m, 1, 8), 0);
  EXPECT_EQ(At(m, 4, 8), 0);
  EXPECT_EQ(At(m, 8, 8), 0);  // the middle is not part of the band
}

TEST_F(OutlineTest, StrokeOutsideGrowsTheShape) {
  LxOutline src = RectOutline(3, 3, 13, 13);
  LxOutline grown;
  ASSERT_EQ(grown.StrokeOutside(src, 128), 0);
  FT_BBox b = grown.GetCBox();
  EXPECT_LE(b.xMin, 64);
  EXPECT_GE(b.xMax, 15 * 64);
  LxAlpha m;
  ASSERT_NE(m.Init(16, 16), nullptr);
  ASSERT_EQ(grown.Render(m, IPoint{0, 0}), 0);
  EXPECT_EQ(At(m, 1, 8), 255);
  EXPECT_EQ(At(m, 8, 8), 255);
  EXPECT_EQ(At(m, 0, 8), 0);
  EXPECT_GT(At(m, 1, 1), 0);  // the corner is rounded: about a third covered
  EXPECT_LT(At(m, 1, 1), 128);
}

// A shape drawn at no size (every point in one place, or squeezed flat below a pixel)
// or a band of no width strokes to nothing, without a report.
TEST_F(OutlineTest, NothingToStrokeGivesTheEmptyOutline) {
  struct Case {
    const char* what;
    LxOutline src;
    float radius;
    bool outside;
  } cases[] = {
      {"collapsed", RectOutline(5, 5, 5, 5), 64, false},
      {"collapsed, outside", RectOutline(5, 5, 5, 5), 64, true},
      {"no width", RectOutline(3, 3, 13, 13), 0.5f, false},
      // A shape squeezed to a flat sliver two units long: it has edges, but the stroker
      // finds nothing to build around them.
      {"flat sliver",
       MakeOutline({{{0, 31},
                     {1, 31, FT_CURVE_TAG_CONIC},
                     {1, 31},
                     {1, 31},
                     {1, 31, FT_CURVE_TAG_CONIC},
                     {0, 31},
                     {0, 31},
                     {-1, 31, FT_CURVE_TAG_CONIC},
                     {-1, 31},
                     {-1, 31},
                     {-1, 31, FT_CURVE_TAG_CONIC},
                     {0, 31}}}),
       1.25f, false},
  };
  for (Case& c : cases) {
    LxOutline dst = RectOutline(0, 0, 1, 1);  // replaced
    ReportCapture rc;
    EXPECT_EQ(c.outside ? dst.StrokeOutside(c.src, c.radius) : dst.Stroke(c.src, c.radius), 0) << c.what;
    EXPECT_TRUE(dst.IsEmpty()) << c.what;
    EXPECT_EQ(rc.Count(), 0) << c.what;
  }
}

TEST_F(OutlineTest, StrokeOfItself) {
  LxOutline o = RectOutline(3, 3, 13, 13);
  ASSERT_EQ(o.Stroke(o, 64), 0);
  EXPECT_GT(o.n_contours, 1);
}

TEST_F(OutlineTest, StrokeOverTheLimitFailsAndLeavesTheOutlineEmpty) {
  // n separate small squares; the stroker's count grows by the same amount per square.
  auto squares = [](int n) {
    std::vector<Contour> cs;
    for (int i = 0; i < n; i++) cs.push_back(RectContour(i % 100 * 4, i / 100 * 4, i % 100 * 4 + 2, i / 100 * 4 + 2));
    return MakeOutline(cs);
  };
  for (bool outside : {false, true}) {
    auto stroke = [outside](LxOutline& dst, const LxOutline& src) {
      return outside ? dst.StrokeOutside(src, 32) : dst.Stroke(src, 32);
    };
    LxOutline one;
    ASSERT_EQ(stroke(one, squares(1)), 0);
    const int per = one.n_points;
    ASSERT_GT(per, 4);
    const int fit = LxOutline::kStrokeLimit / per;
    LxOutline ok = RectOutline(0, 0, 1, 1);
    EXPECT_EQ(stroke(ok, squares(fit)), 0) << outside;
    EXPECT_EQ(ok.n_points, fit * per);
    LxOutline over = RectOutline(0, 0, 1, 1);
    EXPECT_EQ(stroke(over, squares(fit + 1)), -1) << outside;
    EXPECT_TRUE(over.IsEmpty());
    EXPECT_EQ(over.n_points, 0);
  }
}

TEST_F(OutlineTest, StrokeThatMakesNothingIsReported) {
  // Single-point contours have no edges to stroke.
  LxOutline dots = MakeOutline({{{64, 64}}, {{640, 640}}});
  LxOutline band = RectOutline(0, 0, 1, 1);
  ReportCapture rc;
  EXPECT_EQ(band.Stroke(dots, 64), 0);
  ASSERT_EQ(rc.Count(), 1);
  EXPECT_EQ(rc.FailedLine(), "(np!=0)&&(nc!=0)");
  EXPECT_TRUE(band.IsEmpty());
}

TEST_F(OutlineTest, StrokeOfUndecodableOutlineFails) {
  LxOutline bad = MakeOutline({{{0, 0, FT_CURVE_TAG_CUBIC}, {640, 0}, {640, 640}}});
  LxOutline band;
  EXPECT_EQ(band.Stroke(bad, 64), -1);
  EXPECT_TRUE(band.IsEmpty());
}

// ---------------------------------------------------------------- output

// A long, slanted band half a pixel high crosses thousands of cells within each row,
// more than the rasteriser holds at once: it is drawn all the same, exactly.
TEST_F(OutlineTest, RenderOfAThinWideBandCoversEveryColumn) {
  const FT_Pos w = 4000 * 64;
  LxOutline band = MakeOutline({{{0, 10 * 64}, {0, 10 * 64 + 32}, {w, 11 * 64}, {w, 10 * 64 + 32}}});
  LxAlpha m;
  ASSERT_NE(m.Init(4000, 13), nullptr);
  std::memset(m.buf, 0, 4000 * 13);
  ASSERT_EQ(band.Render(m, IPoint{0, 0}), 0);
  // Row 10 holds the band's first half, row 11 the second; each column is covered by
  // half a pixel in all.
  for (int x : {1, 100, 1999, 2000, 3998}) {
    EXPECT_NEAR(At(m, x, 10) + At(m, x, 11), 128, 2) << x;
    EXPECT_EQ(At(m, x, 9), 0) << x;
    EXPECT_EQ(At(m, x, 12), 0) << x;
  }
}

// Outlines reaching millions of pixels beyond the mask (further than the rasteriser
// takes) draw the part that falls on the mask, curves included, and leave the outline
// as it was.
TEST_F(OutlineTest, RenderOfAnOutlineReachingFarBeyondTheMask) {
  const double far = 3e6;  // pixels
  // A circle of radius far through conic arcs, its rightmost point at x = 10.5, y = 8.
  CuShape circle;
  const double cx = 10.5 - far, cy = 8, r = far;
  const double k = r * std::tan(M_PI / 8);
  circle.MoveTo(float(cx + r), float(cy));
  for (int q = 0; q < 8; q++) {
    const double a0 = q * M_PI / 4, a1 = (q + 1) * M_PI / 4, am = (a0 + a1) / 2;
    const double rc = std::hypot(r, k);
    circle.ConicTo(float(cx + rc * std::cos(am)), float(cy + rc * std::sin(am)), float(cx + r * std::cos(a1)),
                   float(cy + r * std::sin(a1)));
  }
  ASSERT_EQ(circle.Close(), 0);
  struct Case {
    const char* what;
    LxOutline* outline;
    int left, edge, right;  // coverage at x = 9, 10 and 11 in row 8
  };
  LxOutline wall = RectOutline(-far, -far, 10.5, far);
  LxOutline away = RectOutline(-far, 100, far, far);  // wholly below the mask
  Case cases[] = {{"lines", &wall, 255, 128, 0}, {"conics", &circle, 255, 128, 0}, {"outside", &away, 0, 0, 0}};
  for (Case& c : cases) {
    LxOutline before;
    ASSERT_EQ(c.outline->Copy(before), 0);
    LxAlpha m;
    ASSERT_NE(m.Init(20, 16), nullptr);
    ASSERT_EQ(c.outline->Render(m, IPoint{0, 0}), 0) << c.what;
    EXPECT_NEAR(At(m, 9, 8), c.left, 2) << c.what;
    EXPECT_NEAR(At(m, 10, 8), c.edge, 3) << c.what;
    EXPECT_NEAR(At(m, 11, 8), c.right, 2) << c.what;
    EXPECT_EQ(At(m, 0, 0), c.left) << c.what;
    EXPECT_TRUE(c.outline->IsEqual(before)) << c.what;
  }
}

TEST_F(OutlineTest, RenderWritesExactCoverageAndKeepsOtherPixels) {
  // x from 1 to 3.5 pixels, y from 1 to 3: two full columns and a half column.
  LxOutline o = RectOutline(1, 1, 3.5, 3);
  LxOutline before;
  ASSERT_EQ(o.Copy(before), 0);
  LxAlpha m;
  ASSERT_NE(m.Init(5, 4), nullptr);
  std::memset(m.buf, 7, 20);
  ASSERT_EQ(o.Render(m, IPoint{0, 0}), 0);
  const int want[4][5] = {{7, 7, 7, 7, 7}, {7, 255, 255, 128, 7}, {7, 255, 255, 128, 7}, {7, 7, 7, 7, 7}};
  for (int y = 0; y < 4; y++)
    for (int x = 0; x < 5; x++) EXPECT_EQ(At(m, x, y), want[y][x]) << x << "," << y;
  EXPECT_TRUE(o.IsEqual(before));  // translated back bit for bit

  // The mask's top-left at outline pixel (1, 1): everything moves up and left.
  ASSERT_NE(m.Init(5, 4), nullptr);
  ASSERT_EQ(o.Render(m, IPoint{1, 1}), 0);
  EXPECT_EQ(At(m, 0, 0), 255);
  EXPECT_EQ(At(m, 2, 1), 128);
  EXPECT_EQ(At(m, 0, 2), 0);
  EXPECT_TRUE(o.IsEqual(before));
}

TEST_F(OutlineTest, RenderOfEmptyOutlineIsReportedWithCodeOne) {
  LxOutline o;
  LxAlpha m;
  ASSERT_NE(m.Init(2, 2), nullptr);
  ReportCapture rc;
  EXPECT_EQ(o.Render(m, IPoint{0, 0}), 0);
  ASSERT_EQ(rc.Count(), 1);
  EXPECT_EQ(rc.FailedLine(), "IsEmpty()");
  EXPECT_NE(rc.Texts()[0].find("Error code: 1\r\n"), std::string::npos);
}

TEST_F(OutlineTest, ExportEmitsThePathInPixels) {
  LxOutline o = MakeOutline({RectContour(0, 0, 10, 10),
                             {{0, 0},
                              {32, 64, FT_CURVE_TAG_CONIC},
                              {64, 0},
                              {96, 16, FT_CURVE_TAG_CUBIC},
                              {112, 16, FT_CURVE_TAG_CUBIC},
                              {128, 0}}});
  RecordingSink sink;
  ASSERT_EQ(o.Export(&sink), 0);
  EXPECT_EQ(sink.log,
            "B;M 0 0;L 0 10;L 10 10;L 10 0;L 0 0;"
            "M 0 0;Q 0.5 1 1 0;C 1.5 0.25 1.75 0.25 2 0;L 0 0;E;");
}

}  // namespace
