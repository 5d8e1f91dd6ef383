#include <gtest/gtest.h>

#include <cmath>

#include "fonts/FtLib.h"
#include "geometry/CuShape.h"
#include "output/SvgEx.h"
#include "scene/LxShape.h"
#include "scene/ShapeFixtures.h"
#include "support/TestSupport.h"

namespace {

class SoftEffectsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(FtLib::EnsureLibrary()); }
  static std::unique_ptr<LxShape> Square(float side, float cx, float cy) { return SquareShape(side, cx, cy); }
  static SImage Draw(LxShape& s, int w, int h, float zoom = 1) {
    SImage img;
    img.Create(w, h);
    const Matrix4 v = Matrix4::Scaling(zoom, zoom);
    EXPECT_EQ(s.Update(v, v, v), 0);
    EXPECT_EQ(s.Render(img, {0, 0}), 0);
    return img;
  }
  static int Alpha(const SImage& img, int x, int y) { return img.buf[y * img.w + x] >> 24; }
};

TEST_F(SoftEffectsTest, DropShadowOffsetFollowsDistanceAngleAndZoom) {
  auto s = Square(40, 100, 100);
  s->outshad.enable = 1;
  s->outshad.opacity = 1;
  s->outshad.size = 1;
  s->outshad.distance = 0;
  SImage img = Draw(*s, 200, 200);
  EXPECT_EQ(s->outshad.dx, 0);
  EXPECT_EQ(s->outshad.dy, 0);
  // Centred under the shape: the same just outside each side.
  EXPECT_EQ(Alpha(img, 100, 79), Alpha(img, 100, 120));
  EXPECT_EQ(Alpha(img, 79, 100), Alpha(img, 120, 100));
  EXPECT_GT(Alpha(img, 100, 79), 0);

  s->outshad.distance = 10;
  s->outshad.angle = static_cast<float>(M_PI / 2);
  s->Invalidate();
  img = Draw(*s, 200, 200);
  EXPECT_EQ(s->outshad.dx, 0);
  EXPECT_EQ(s->outshad.dy, 10);
  EXPECT_EQ(Alpha(img, 100, 125), 255);  // below the shape, inside the moved shadow
  EXPECT_LT(Alpha(img, 100, 77), 30);    // above it, only a little blur
  s->Invalidate();
  Draw(*s, 200, 200, 20);  // zoom 20: 200 pixels away, capped at 100
  EXPECT_EQ(s->outshad.dy, 100);
  EXPECT_FLOAT_EQ(s->outshad.r, 20);
}

TEST_F(SoftEffectsTest, RadiusIsCappedAndSpreadShapesTheTable) {
  DropShadowStyle d;
  d.size = 25;
  d.UpdateOffset(Matrix4::Scaling(8, 8));
  EXPECT_FLOAT_EQ(d.r, 200);
  EXPECT_FLOAT_EQ(d.CappedRadius(), 100);
  d.UpdateOffset(Matrix4{});
  EXPECT_FLOAT_EQ(d.r, 25);
  d.opacity = 1;
  uint8_t t[256];
  d.spread = 100;
  d.MakeTable(t, 1);
  EXPECT_EQ(t[255], 255);
  EXPECT_EQ(t[30], 255);
  EXPECT_EQ(t[2], 0);
  int firstFull = 256;
  for (int i = 255; i >= 0 && t[i] == 255; i--) firstFull = i;
  EXPECT_NEAR(firstFull, 22, 4);
  d.spread = 50;
  d.MakeTable(t, 1);
  firstFull = 256;
  for (int i = 255; i >= 0 && t[i] == 255; i--) firstFull = i;
  EXPECT_NEAR(firstFull, 140, 6);
  d.spread = 0;
  d.MakeTable(t, 0.5f);
  EXPECT_NEAR(t[200], 100, 1);  // identity curve at half the object's opacity
}

TEST_F(SoftEffectsTest, InnerGlowEdgeAndCentre) {
  for (int style : {0, 1}) {
    auto s = Square(100, 100, 100);
    s->grad.color = {0, 0, 0};  // black fill, white glow
    s->inglow.enable = 1;
    s->inglow.opacity = 1;
    s->inglow.size = 2;
    s->inglow.choke = 0;
    s->inglow.style = style;
    SImage img = Draw(*s, 200, 200);
    // The shape spans 50..150; pixel 50 is its edge.
    const int middle = img.buf[100 * 200 + 100] & 0xFF, edge = img.buf[100 * 200 + 50] & 0xFF;
    if (style == 0) {
      EXPECT_EQ(middle, 0);  // "Edge": the middle stays black
      EXPECT_GT(edge, middle + 50);
    } else {
      EXPECT_GE(middle, 250);  // "Center": the middle glows
      EXPECT_LT(edge, middle - 50);
    }
    EXPECT_EQ(Alpha(img, 30, 100), 0);  // nothing outside the shape
  }
}

TEST_F(SoftEffectsTest, InnerShadowShadowsAnUncoveredStripFully) {
  auto s = Square(100, 100, 100);
  s->inshad.enable = 1;
  s->inshad.opacity = 1;
  s->inshad.size = 0.5f;
  s->inshad.choke = 0;
  s->inshad.distance = 60;
  s->inshad.angle = 0;  // to the right: the left strip is uncovered
  SImage img = Draw(*s, 200, 200);
  EXPECT_EQ(img.buf[100 * 200 + 55], 0xFF000000u);  // fully shadowed
  EXPECT_EQ(img.buf[100 * 200 + 140], 0xFFFF0000u);  // covered by the moved mask: red
  EXPECT_EQ(Alpha(img, 30, 100), 0);
}

TEST_F(SoftEffectsTest, OuterGlowTooSmallToBlurIsNotDrawn) {
  auto s = Square(40, 100, 100);
  s->outglow.enable = 1;
  s->outglow.size = 4;
  SImage img = Draw(*s, 200, 200);
  EXPECT_GT(Alpha(img, 100, 75), 0);  // the glow around the shape
  // Seen through a window 10 pixels wide, smaller than three blur radii (12).
  SImage small;
  small.Create(10, 200);
  s->Render(small, {-60, 0});
  EXPECT_TRUE(s->outglow.work.IsEmpty());
  EXPECT_EQ(Alpha(small, 5, 100), 0);
}

TEST_F(SoftEffectsTest, HalfTheObjectsOpacityHalvesTheEffects) {
  auto a = Square(40, 100, 100), b = Square(40, 100, 100);
  for (LxShape* s : {a.get(), b.get()}) {
    s->outshad.enable = 1;
    s->outshad.opacity = 1;
    s->outshad.distance = 0;
  }
  b->opacity = 0.5f;
  SImage ia = Draw(*a, 200, 200), ib = Draw(*b, 200, 200);
  EXPECT_NEAR(Alpha(ib, 100, 78), Alpha(ia, 100, 78) / 2, 1);
}

TEST_F(SoftEffectsTest, PixelEffectsExportAsEmbeddedPictures) {
  auto s = Square(40, 100, 100);
  s->outshad.enable = 1;
  s->outglow.enable = 1;
  s->inglow.enable = 1;
  Draw(*s, 200, 200);
  SvgEx svg(200, 200);
  ASSERT_EQ(s->Export(&svg), 0);
  const std::string& b = svg.Body();
  size_t images = 0;
  for (size_t p = b.find("<image"); p != std::string::npos; p = b.find("<image", p + 1)) images++;
  EXPECT_EQ(images, 3u);  // shadow, glow, and the inner effects' picture
  // The shadow and glow come before the fill; the inner picture inside the clip.
  EXPECT_LT(b.find("<image"), b.find("<path"));
  EXPECT_LT(b.find("<g clip-path"), b.rfind("<image"));
}

}  // namespace

namespace {

class EmbossTest : public SoftEffectsTest {};

TEST_F(EmbossTest, ShadeFoldsAndKeepsTransparentPixels) {
  // Two columns of the mask: coverage 0 on the left, 255 on the right; the light comes
  // along x, so a pixel between them compares heights[255] ahead with heights[0] behind.
  LxAlpha m;
  m.Init(3, 1);
  m.buf[0] = 0;
  m.buf[1] = 128;
  m.buf[2] = 255;
  int32_t linear150[256], half[256];
  for (int i = 0; i < 256; i++) {
    linear150[i] = static_cast<int32_t>(i / 255.0 * 382.5);
    half[i] = i / 2;
  }
  SImage img;
  img.Create(3, 1, 0xFF808080);
  m.EmbossShade(img, {0, 0}, linear150, 1, 0);
  // E = 382 before folding, 128 after: (128 * 128 + 255 * 128) >> 8 = 191.
  EXPECT_EQ(img.buf[1] & 0xFF, 191u);
  img.Create(3, 1, 0xFF808080);
  m.EmbossShade(img, {0, 0}, half, 1, static_cast<float>(M_PI));  // light from the other side
  EXPECT_EQ(img.buf[1] & 0xFF, (128u * (256 - 127)) >> 8);
  img.Create(3, 1, 0x00000000);
  m.EmbossShade(img, {0, 0}, linear150, 1, 0);
  EXPECT_EQ(img.buf[1], 0u);  // transparent pixels never change
  img.Create(3, 1, 0xFF808080);
  m.EmbossShade(img, {0, 0}, linear150, 0, 0);  // size 0: the samples coincide
  EXPECT_EQ(img.buf[1], 0xFF808080u);
}

TEST_F(EmbossTest, LightsTheTopEdgeAndDarkensTheBottomOne) {
  auto s = Square(100, 100, 100);
  s->grad.color = {0, 0, 120};  // grey
  s->emboss.enable = 1;
  s->emboss.contour = 0;  // linear
  s->emboss.size = 3;
  s->emboss.soften = 3;
  // At 270 degrees the light comes from above in the y-down image.
  s->emboss.angle = static_cast<float>(3 * M_PI / 2);
  SImage img = Draw(*s, 200, 200);
  const int top = img.buf[52 * 200 + 100] & 0xFF, bottom = img.buf[147 * 200 + 100] & 0xFF,
            middle = img.buf[100 * 200 + 100] & 0xFF;
  EXPECT_EQ(middle, 128);
  EXPECT_NE(top, middle);
  EXPECT_NE(bottom, middle);
  EXPECT_EQ(top > middle, bottom < middle);  // one edge lit, the opposite one shaded
  EXPECT_EQ(Alpha(img, 100, 40), 0);  // nothing outside the shape
  // Half the object's opacity, half the heights.
  int32_t full[256], halved[256];
  ASSERT_TRUE(s->emboss.Heights(full, 1));
  ASSERT_TRUE(s->emboss.Heights(halved, 0.5f));
  EXPECT_EQ(halved[255], full[255] / 2);
  s->emboss.contour = 3;  // U-shape: the ends high, the middle low
  ASSERT_TRUE(s->emboss.Heights(full, 1));
  EXPECT_EQ(full[0], 255);
  EXPECT_EQ(full[255], 255);
  EXPECT_LT(full[128], 5);
  ReportCapture cap;
  s->emboss.contour = 9;
  EXPECT_FALSE(s->emboss.Heights(full, 1));
  EXPECT_EQ(cap.FailedLine(), "splines!=NULL");
}

TEST_F(EmbossTest, SoftenFollowsTheZoomAndEmbossReachesVectorOutput) {
  EmbossStyle e;
  e.soften = 10;
  e.depth = 300;
  e.contour = 4;
  e.Update(Matrix4::Scaling(4, 4));
  EXPECT_FLOAT_EQ(e.BlurRadius(), 40 + 1 + 2);
  auto s = Square(60, 100, 100);
  s->emboss.enable = 1;
  Draw(*s, 200, 200);
  SvgEx svg(200, 200);
  ASSERT_EQ(s->Export(&svg), 0);
  EXPECT_NE(svg.Body().find("<image"), std::string::npos);
}

}  // namespace

namespace {

class GlossReflectTest : public SoftEffectsTest {};

TEST_F(GlossReflectTest, LinePresetsCoverHalfTheBox) {
  for (int preset : {1, 2}) {
    auto s = Square(100, 100, 100);
    s->grad.color = {0, 0, 0};  // black
    s->glitter.enable = 1;
    s->glitter.ApplyPreset(preset);
    SImage img = Draw(*s, 200, 200);
    const int upper = img.buf[60 * 200 + 100] & 0xFF, upper2 = img.buf[95 * 200 + 100] & 0xFF;
    const int lower = img.buf[105 * 200 + 100] & 0xFF, lower2 = img.buf[145 * 200 + 100] & 0xFF;
    if (preset == 1) {
      // Half opacity white atop black: mid grey, the same everywhere in the upper half.
      EXPECT_NEAR(upper, 128, 2);
      EXPECT_EQ(upper, upper2);
      EXPECT_EQ(lower, 0);
    } else {
      EXPECT_EQ(upper, 0);
      EXPECT_GT(lower, lower2);  // graded toward the far edge
      EXPECT_NEAR(lower, 115, 6);  // 5 of 50 pixels into a ramp from 128 to nothing
      EXPECT_LT(lower2, 20);
    }
    EXPECT_EQ(img.buf[100 * 200 + 30], 0u);  // nothing outside the shape
  }
  // White stays white under a white highlight.
  auto w = Square(100, 100, 100);
  w->grad.color = {0, 0, 240};
  w->glitter.enable = 1;
  w->glitter.ApplyPreset(1);
  SImage img = Draw(*w, 200, 200);
  EXPECT_EQ(img.buf[60 * 200 + 100], 0xFFFFFFFFu);
}

TEST_F(GlossReflectTest, GlossExportsAWhitePath) {
  auto s = Square(100, 100, 100);
  s->glitter.enable = 1;
  s->glitter.ApplyPreset(1);
  Draw(*s, 200, 200);
  SvgEx svg(200, 200);
  ASSERT_EQ(s->Export(&svg), 0);
  EXPECT_NE(svg.Body().find("fill=\"rgb(255,255,255)\" opacity=\"0.5\""), std::string::npos) << svg.Body();
  EXPECT_NE(svg.Body().find("<g clip-path"), std::string::npos);  // inside the shape's clip
}

TEST_F(GlossReflectTest, ReflectionBelowTheObjectFades) {
  auto s = Square(100, 100, 100);  // device rows 50 .. 149
  s->reflect.enable = 1;
  s->reflect.size = 0.5f;
  s->reflect.pos = 0;
  s->reflect.opacity = 1;
  SImage img = Draw(*s, 200, 260);
  const IRect R = s->reflect.rect;
  EXPECT_EQ(R.top, s->vrect.bottom);
  EXPECT_EQ(R.Height(), s->vrect.Height() / 2);
  // The first row mirrors the object's bottom row at full strength, the last is faint.
  EXPECT_EQ(img.buf[R.top * 200 + 100], 0xFFFF0000u);
  EXPECT_LE(static_cast<int>(Alpha(img, 100, R.bottom - 1)), 255 * 3 / 100 + 1);
  EXPECT_GT(Alpha(img, 100, R.top + 10), Alpha(img, 100, R.top + 30));
  EXPECT_EQ(Alpha(img, 100, R.bottom + 2), 0);
  // Distance -100 % moves it up by a quarter of the object's height.
  s->reflect.pos = -0.25f;
  s->Invalidate();
  Draw(*s, 200, 260);
  EXPECT_EQ(s->reflect.rect.top, s->vrect.bottom - s->vrect.Height() / 4);
  // Scrolled so that the object is out of view, the reflection still draws.
  s->reflect.pos = 0;
  s->Invalidate();
  const Matrix4 id;
  s->Update(id, id, id);
  SImage view;
  view.Create(200, 40);
  s->Render(view, {0, -R.top});
  EXPECT_EQ(view.buf[100], 0xFFFF0000u);
}

}  // namespace

namespace {

class ExtremeEffectsTest : public SoftEffectsTest {};

// Values read from a file may be anything: the effects stay within the visible area
// plus their margins and never fail the design.
TEST_F(ExtremeEffectsTest, StayBounded) {
  const float nan = std::nanf("");
  for (float v : {0.0f, 100.0f, 1e6f, -1e6f, nan}) {
    auto s = Square(40, 100, 100);
    s->outshad.enable = s->outglow.enable = s->inshad.enable = s->inglow.enable = 1;
    s->emboss.enable = s->glitter.enable = s->reflect.enable = s->stroke.enable = 1;
    s->outshad.size = s->outglow.size = s->inshad.size = s->inglow.size = v;
    s->outshad.distance = s->inshad.distance = v;
    s->outshad.angle = s->emboss.angle = v;
    s->emboss.soften = s->emboss.size = v;
    s->outglow.spread = s->outshad.spread = s->inshad.choke = v;
    s->glitter.rotate = v;
    SImage img = Draw(*s, 200, 200);
    EXPECT_EQ(img.w, 200);
    // Every mask is the visible area widened by at most a few capped margins.
    for (const IRect& w : {s->outshad.work, s->inshad.work, s->inglow.work, s->outglow.work})
      EXPECT_LE(w.Width(), 200 + 6 * 101) << v;
    EXPECT_LE(s->emboss.work.Width(), 200 + 6 * 1004) << v;
  }
}

}  // namespace
