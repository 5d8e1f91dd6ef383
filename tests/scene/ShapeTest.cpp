#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "fonts/FtLib.h"
#include "frame/Archive.h"
#include "geometry/CuShape.h"
#include "output/SvgEx.h"
#include "scene/LxGroup.h"
#include "scene/LxShape.h"
#include "scene/ShapeFixtures.h"
#include "support/TestSupport.h"

namespace {

class ShapeTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(FtLib::EnsureLibrary()); }

  static std::unique_ptr<LxShape> Square(float side, float cx, float cy) { return SquareShape(side, cx, cy); }
  static SImage Draw(LxShape& s, int w, int h, IPoint zpos = {0, 0}) { return DrawShape(s, w, h, zpos); }
  static uint32_t At(const SImage& img, int x, int y) { return img.buf[y * img.w + x]; }
};

TEST_F(ShapeTest, SolidFillCoversTheBox) {
  auto s = Square(100, 60, 60);
  SImage img = Draw(*s, 120, 120);
  EXPECT_EQ(s->rect, (IRect{10, 10, 110, 110}));  // the exact bounds
  EXPECT_EQ(At(img, 60, 60), 0xFFFF0000u);  // default red, opaque
  EXPECT_EQ(At(img, 11, 11), 0xFFFF0000u);
  EXPECT_EQ(At(img, 5, 60), 0u);
  EXPECT_EQ(At(img, 115, 115), 0u);
}

TEST_F(ShapeTest, LinearFillRunsAcrossTheBox) {
  auto s = Square(100, 60, 60);
  s->grad.fill = 1;  // default gradient white -> black at 90 degrees: downwards
  SImage img = Draw(*s, 120, 120);
  EXPECT_GE(At(img, 60, 10) & 0xFF, 250u);
  EXPECT_LE(At(img, 60, 109) & 0xFF, 5u);
  EXPECT_NEAR(static_cast<int>(At(img, 60, 60) & 0xFF), 128, 4);
  s->grad.scale = 0.5f;  // ends reached halfway between the centre and the edges
  s->Invalidate();
  img = Draw(*s, 120, 120);
  EXPECT_GE(At(img, 60, 34) & 0xFF, 250u);
  EXPECT_LE(At(img, 60, 86) & 0xFF, 5u);
}

TEST_F(ShapeTest, StrokePositions) {
  struct Case {
    int style;
    bool outerHalf, innerHalf;
  } cases[] = {{0, true, true}, {1, true, false}, {2, false, true}};
  for (const auto& c : cases) {
    auto s = Square(100, 60, 60);
    s->stroke.enable = 1;
    s->stroke.style = c.style;
    s->stroke.size = 40;  // radius 100 * 40 / 10 = 400 units: a band 12.5 pixels wide
    SImage img = Draw(*s, 140, 140);
    // Outer half: 5 pixels outside the edge; inner half: 5 pixels inside it.
    const uint32_t outer = At(img, 60, 5), inner = At(img, 60, 15), centre = At(img, 60, 60);
    EXPECT_EQ(outer == 0xFF000000u, c.outerHalf) << c.style << std::hex << " " << outer;
    EXPECT_EQ(outer == 0u, !c.outerHalf) << c.style;
    EXPECT_EQ(inner == 0xFF000000u, c.innerHalf) << c.style << std::hex << " " << inner;
    EXPECT_EQ(inner == 0xFFFF0000u, !c.innerHalf) << c.style;
    EXPECT_EQ(centre, 0xFFFF0000u);
  }
}

TEST_F(ShapeTest, StrokeWidthFollowsTheObjectsSize) {
  auto small = Square(100, 100, 100), big = Square(200, 100, 100);
  for (LxShape* s : {small.get(), big.get()}) {
    s->stroke.enable = 1;
    s->stroke.style = 0;
    const Matrix4 id;
    s->Update(id, id, id);
  }
  EXPECT_FLOAT_EQ(small->stroke.radius, 50);  // 100 * 5 / 10, in 26.6 units
  EXPECT_FLOAT_EQ(big->stroke.radius, 2 * small->stroke.radius);
  EXPECT_GT(big->stroke.rect.Width() - 200, small->stroke.rect.Width() - 100);
}

// A shape measures as the pixels its outline touches, nothing more; a group of it
// normalised to the unit box comes back at the size it is drawn at.
TEST_F(ShapeTest, TheDeviceRectangleIsTheExactBounds) {
  struct Case {
    float side, cx, cy;
    IRect expect;
  } cases[] = {
      {100, 60, 60, {10, 10, 110, 110}},
      {10.5f, 20, 20, {14, 14, 26, 26}},
      {1, 0.5f, 0.5f, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    auto s = Square(c.side, c.cx, c.cy);
    Draw(*s, 4, 4);
    EXPECT_EQ(s->rect, c.expect) << c.side;
    if (c.expect.Width() != c.side) continue;  // whole pixels only measure whole sizes

    LxGroup g;
    g.objs.push_back(Square(c.side, c.cx, c.cy));
    g.Normalize();
    const Matrix4 m = Matrix4::Scaling(200, 200);
    g.Invalidate();
    ASSERT_EQ(g.Update(m, m, m), 0);
    EXPECT_EQ(g.rect, (IRect{-100, -100, 100, 100})) << c.side;
  }
}

TEST_F(ShapeTest, AnEmptyShapeDrawsAndExportsNothingWithoutAReport) {
  LxShape s;
  SImage img = Draw(s, 10, 10);
  EXPECT_TRUE(s.vrect.IsEmpty());
  EXPECT_EQ(At(img, 5, 5), 0u);
  SvgEx svg(10, 10);
  EXPECT_EQ(s.Export(&svg), 0);
  EXPECT_TRUE(svg.Body().empty());
}

TEST_F(ShapeTest, TheCacheIsRedrawnOnlyWhenTheVisibleAreaChanges) {
  auto s = Square(100, 60, 60);
  SImage img = Draw(*s, 120, 120);
  const uint32_t* cache = s->gimg.buf;
  EXPECT_EQ(s->Render(img, {0, 0}), 0);
  EXPECT_EQ(s->gimg.buf, cache);  // repainting in place reuses the cache
  EXPECT_EQ(s->Render(img, {-30, 0}), 0);  // panned: a new visible area
  EXPECT_EQ(s->cacherect, (IRect{30, 10, 110, 110}));
  EXPECT_EQ(s->gimg.w, 80);
}

TEST_F(ShapeTest, AClippingMaskOutsideTheImageClearsIt) {
  auto s = Square(10, 500, 500);
  s->blend = Blend::kClipping;
  SImage img;
  img.Create(20, 20, 0xFF123456);
  const Matrix4 id;
  s->Update(id, id, id);
  s->Render(img, {0, 0});
  EXPECT_EQ(At(img, 3, 3), 0u);
}

TEST_F(ShapeTest, GeneralKeysOnlyWhileSelected) {
  auto s = Square(100, 60, 60);
  ParamValue v = 0;
  s->SetParam("styles.general.embolden", -100);
  EXPECT_EQ(s->embolden, 0);  // not selected: nothing
  EXPECT_FALSE(s->GetParam("styles.general.embolden", v));
  s->selected = 1;
  s->SetParam("styles.general.embolden", -100);
  EXPECT_FLOAT_EQ(s->embolden, -1.0f);
  ASSERT_TRUE(s->GetParam("STYLES.general.embolden", v));
  EXPECT_EQ(v, -100);
  s->SetParam("styles.outshad.size", 8);
  EXPECT_FLOAT_EQ(s->outshad.size, 2.0f);
  EXPECT_FALSE(s->GetParam("styles.nosuch.size", v));
  // Shrunk by 3 x the device scale in 26.6 units: the corners move 300 units along
  // the diagonal, each side 300 / sqrt(2) units = 3.3 pixels, so the box from 10 to
  // 110 becomes 13.3 to 106.7, whose pixels are 13 to 107.
  const Matrix4 id;
  s->Update(id, id, id);
  EXPECT_EQ(s->rect, (IRect{13, 13, 107, 107}));
}

// Every group of the style keys reaches its own record of the shape, and only it:
// the shape set by key stores the same bytes as one set by hand.
TEST_F(ShapeTest, EveryStyleGroupReachesItsRecord) {
  struct Row {
    const char* group;
    const char* field;
    ParamValue value;
    void (*byHand)(LxShape&);
  };
  const Row rows[] = {
      {"gradient", "scale", 150, [](LxShape& s) { s.grad.scale = 1.5f; }},
      {"stroke", "size", 9, [](LxShape& s) { s.stroke.enable = 1; s.stroke.size = 9; }},
      {"emboss", "soften", 4, [](LxShape& s) { s.emboss.enable = 1; s.emboss.soften = 4; }},
      {"outshad", "distance", 6, [](LxShape& s) { s.outshad.enable = 1; s.outshad.distance = 6; }},
      {"inshad", "distance", 7, [](LxShape& s) { s.inshad.enable = 1; s.inshad.distance = 7; }},
      {"outglow", "spread", 8, [](LxShape& s) { s.outglow.enable = 1; s.outglow.spread = 8; }},
      {"inglow", "choke", 9, [](LxShape& s) { s.inglow.enable = 1; s.inglow.choke = 9; }},
  };
  auto bytes = [](LxShape& s) {
    ArchiveOut out;
    s.Store(out);
    return out.Data();
  };
  for (const Row& r : rows) {
    const std::string prefix = std::string("styles.") + r.group + ".";
    LxShape byKey, byHand;
    byKey.selected = 1;
    byKey.SetParam(prefix + "enable", 1);  // the fill has none: an unknown field changes nothing
    byKey.SetParam(prefix + r.field, r.value);
    r.byHand(byHand);
    EXPECT_EQ(bytes(byKey), bytes(byHand)) << r.group;
    ParamValue v = 0;
    EXPECT_TRUE(byKey.GetParam(prefix + r.field, v)) << r.group;
    EXPECT_EQ(v, r.value) << r.group;
  }
}

TEST_F(ShapeTest, ExportOrderOfStrokesAndClips) {
  auto s = Square(100, 60, 60);
  s->stroke.enable = 1;
  const Matrix4 id;
  struct Case {
    int style;
    bool strokeFirst, clip;
  } cases[] = {{1, true, false}, {2, false, true}, {0, false, false}};
  for (const auto& c : cases) {
    s->stroke.style = c.style;
    s->Invalidate();
    s->Update(id, id, id);
    SvgEx svg(120, 120);
    ASSERT_EQ(s->Export(&svg), 0);
    const std::string b = svg.Body();
    const size_t fill = b.find("rgb(255,0,0)"), band = b.find("rgb(0,0,0)");
    ASSERT_NE(fill, std::string::npos);
    ASSERT_NE(band, std::string::npos);
    EXPECT_EQ(band < fill, c.strokeFirst) << c.style;
    EXPECT_EQ(b.find("<g clip-path") != std::string::npos, c.clip) << c.style << "\n" << b;
  }
}

TEST_F(ShapeTest, ArchiveRoundTripAndSplittingIntoContours) {
  auto s = Square(100, 60, 60);
  s->stroke.enable = 1;
  s->blur = 2;
  s->objname = "box";
  ArchiveOut out;
  s->Store(out);
  LxShape back;
  ArchiveIn in(out.Data());
  ASSERT_TRUE(back.Load(in));
  EXPECT_TRUE(in.AtEnd());
  EXPECT_TRUE(back.IsEqual(*s));
  back.embolden = 0.5f;
  EXPECT_FALSE(back.IsEqual(*s));

  // Two contours side by side become two shapes that stay where they were.
  auto two = TwoSquaresShape();
  auto parts = two->SplitContours();
  ASSERT_EQ(parts.size(), 2u);
  const Matrix4 id;
  two->Update(id, id, id);
  parts[0]->Update(id, id, id);
  parts[1]->Update(id, id, id);
  EXPECT_EQ(parts[0]->rect.left, two->rect.left);
  EXPECT_EQ(parts[1]->rect.right, two->rect.right);
  EXPECT_EQ(parts[0]->rect.Width(), 34);  // 10 of 30 units of a 100-pixel box: 50 to 83.3
}

TEST_F(ShapeTest, OverlayShapesDrawAtDevicePoints) {
  UiShape bar(HslColor{160, 240, 120});
  bar.AddBar(10, 20, 50, 20, 4);
  SImage img;
  img.Create(60, 40);
  ASSERT_EQ(bar.Draw(img, {0, 0}), 0);
  EXPECT_EQ(At(img, 30, 19), 0xFF0000FFu);
  EXPECT_EQ(At(img, 30, 25), 0u);
  EXPECT_EQ(At(img, 5, 20), 0u);
}

// Our rendering and a real SVG renderer's picture of the exported shape agree.
// Tolerance: 28 levels in a pixel and 1 on average: edges differ between the two
// anti-aliasing rasterisers, and gradients by the half-pixel sampling offset.
TEST_F(ShapeTest, ExportMatchesARealRenderer) {
  struct Case {
    const char* what;
    int fill, strokeStyle;
  } cases[] = {{"solid", 0, -1}, {"linear", 1, -1}, {"radial", 2, -1},
               {"centre stroke", 0, 0}, {"outside stroke", 0, 1}, {"inside stroke", 1, 2}};
  for (const auto& c : cases) {
    auto s = Square(80, 60, 50);
    s->grad.fill = c.fill;
    if (c.strokeStyle >= 0) {
      s->stroke.enable = 1;
      s->stroke.style = c.strokeStyle;
      s->stroke.size = 8;
    }
    SImage ours = Draw(*s, 120, 100);
    SvgEx svg(120, 100);
    ASSERT_EQ(s->Export(&svg), 0);
    TempDir d;
    ASSERT_TRUE(svg.write(d.File("s.svg")));
    ASSERT_EQ(std::system(("xmllint --noout " + d.File("s.svg")).c_str()), 0);
    ASSERT_EQ(std::system(("rsvg-convert -o " + d.File("s.png") + " " + d.File("s.svg")).c_str()), 0);
    SImage theirs;
    ASSERT_TRUE(theirs.LoadPng(d.File("s.png")));
    int worst = 0;
    double total = 0;
    for (int i = 0; i < ours.w * ours.h; i++)
      for (int sh = 0; sh < 32; sh += 8) {
        const int diff = std::abs(int((ours.buf[i] >> sh) & 255) - int((theirs.buf[i] >> sh) & 255));
        worst = std::max(worst, diff);
        total += diff;
      }
    EXPECT_LE(worst, 28) << c.what;
    EXPECT_LE(total / (ours.w * ours.h * 4), 1.0) << c.what;
  }
}

}  // namespace

namespace {

// An outline the stroker cannot band (beyond 32000 points) keeps its stored stroke and
// glow; they draw nothing, and the fill still draws.
TEST(ShapeStrokerFailure, KeepsTheStoredFlags) {
  ASSERT_TRUE(FtLib::EnsureLibrary());
  CuShape zigzag;
  zigzag.MoveTo(0, 0);
  for (int i = 1; i < 20000; i++) zigzag.LineTo(i * 0.01f, (i % 2) * 10.0f);
  zigzag.LineTo(200, 20);
  zigzag.LineTo(0, 20);
  zigzag.Close();
  LxShape s;
  s.SetOutline(zigzag);
  s.transform = Matrix4::Scaling(100, 100) * Matrix4::Translation(60, 60);
  s.stroke.enable = 1;
  s.outglow.enable = 1;
  s.outglow.spread = 50;
  SImage img;
  img.Create(120, 120);
  const Matrix4 id;
  ASSERT_EQ(s.Update(id, id, id), 0);
  ASSERT_EQ(s.Render(img, {0, 0}), 0);
  EXPECT_EQ(s.stroke.enable, 1);
  EXPECT_EQ(s.outglow.enable, 1);
  EXPECT_TRUE(s.stroke.band.IsEmpty());
  EXPECT_TRUE(s.outglow.grown.IsEmpty());
  // The outline spans 200 x 20 units: a box 100 x 10 pixels at (10, 55), turned over by
  // the normalisation; the half away from the zigzag is solid.
  EXPECT_EQ(img.buf[57 * 120 + 60], 0xFFFF0000u);
}

}  // namespace
