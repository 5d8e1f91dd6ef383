// Groups of real shapes: each composition mode drawn our way and, through the SVG
// writer, by a real renderer; and the gloss and reflection of a group.
#include <gtest/gtest.h>

#include <cstdlib>

#include "fonts/FtLib.h"
#include "geometry/CuShape.h"
#include "output/SvgEx.h"
#include "scene/LxGroup.h"
#include "scene/LxShape.h"
#include "scene/ShapeFixtures.h"
#include "support/TestSupport.h"

namespace {

std::unique_ptr<LxShape> Box(float side, float cx, float cy, HslColor colour, int blend, float round = 0) {
  auto s = std::make_unique<LxShape>();
  CuShape o;
  if (round > 0) {
    o.RoundedSquare(1000, 1000 - round);
  } else {
    o.MoveTo(0, 0);
    o.LineTo(10, 0);
    o.LineTo(10, 10);
    o.LineTo(0, 10);
    o.Close();
  }
  s->SetOutline(o);
  s->transform = Matrix4::Scaling(side, side) * Matrix4::Translation(cx, cy);
  s->grad.color = colour;
  s->blend = static_cast<Blend>(blend);
  return s;
}

// Ours against the SVG drawn by rsvg-convert. Tolerance: 0.8 levels on average per
// channel (edges differ between the anti-aliasing rasterisers; inside, the two agree).
void CompareWithRenderer(LxGroup& g, int w, int h, const char* what) {
  const Matrix4 id;
  g.Invalidate();
  ASSERT_EQ(g.Update(id, id, id), 0);
  SImage ours;
  ours.Create(w, h);
  ASSERT_EQ(g.Render(ours, {0, 0}), 0);
  g.UpdateClips();
  SvgEx svg(w, h);
  ASSERT_EQ(g.Export(&svg), 0);
  g.ResetClips();
  TempDir d;
  ASSERT_TRUE(svg.write(d.File("g.svg")));
  ASSERT_EQ(std::system(("xmllint --noout " + d.File("g.svg")).c_str()), 0);
  ASSERT_EQ(std::system(("rsvg-convert -o " + d.File("g.png") + " " + d.File("g.svg")).c_str()), 0);
  SImage theirs;
  ASSERT_TRUE(theirs.LoadPng(d.File("g.png")));
  double total = 0;
  for (int i = 0; i < w * h; i++)
    for (int sh = 0; sh < 32; sh += 8) total += std::abs(int((ours.buf[i] >> sh) & 255) - int((theirs.buf[i] >> sh) & 255));
  EXPECT_LE(total / (w * h * 4), 0.8) << what << "\n" << svg.Body();
}

class GroupShapesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(FtLib::EnsureLibrary()); }
};

TEST_F(GroupShapesTest, CompositionModesAgreeWithARealRenderer) {
  const HslColor red{0, 240, 120}, blue{160, 240, 120}, green{80, 240, 100};
  struct Case {
    const char* what;
    int second, third;
  } cases[] = {{"intersection (one composition)", 3, 3},
               {"knockout", 1, 0},
               {"clipping mask last", 0, 2},
               {"clipping mask then knockout", 2, 1}};
  // (Addition has no vector form: the SVG draws it like an overlay.)
  for (const auto& c : cases) {
    LxGroup g;
    g.objs.push_back(Box(100, 70, 70, red, 0));
    g.objs.push_back(Box(80, 110, 90, blue, c.second, 300));
    g.objs.push_back(Box(60, 60, 110, green, c.third, 500));
    CompareWithRenderer(g, 160, 160, c.what);
  }
}

TEST_F(GroupShapesTest, ClippingMaskLastKeepsOnlyWhatIsInside) {
  LxGroup g;
  g.objs.push_back(Box(100, 60, 60, {0, 240, 120}, 0));
  g.objs.push_back(Box(40, 60, 60, {160, 240, 120}, 2));
  const Matrix4 id;
  g.Update(id, id, id);
  SImage img;
  img.Create(120, 120);
  g.Render(img, {0, 0});
  EXPECT_EQ(img.buf[60 * 120 + 60], 0xFFFF0000u);  // red kept inside the mask
  EXPECT_EQ(img.buf[20 * 120 + 20], 0u);           // cut away outside it
}

TEST_F(GroupShapesTest, GroupGlossAndReflection) {
  LxGroup g;
  g.objs.push_back(Box(100, 60, 60, {0, 0, 0}, 0));
  g.glitter.enable = 1;
  g.glitter.ApplyPreset(1);  // the upper half of the group's box
  g.reflect.enable = 1;
  g.reflect.opacity = 1;
  g.transform = Matrix4::Scaling(100, 100) * Matrix4::Translation(60, 60);
  const Matrix4 id;
  g.Update(id, id, id);
  SImage img;
  img.Create(120, 200);
  ASSERT_EQ(g.Render(img, {0, 0}), 0);
  EXPECT_NEAR(static_cast<int>(img.buf[30 * 120 + 60] & 0xFF), 128, 2);  // highlight on black
  EXPECT_EQ(img.buf[90 * 120 + 60] & 0xFF, 0u);
  EXPECT_GT(img.buf[115 * 120 + 60] >> 24, 200u);  // the reflection below the group
  // In vector form a group's gloss and reflection are its parent's to export.
  LxGroup root;
  root.objs.push_back(std::make_unique<LxGroup>());
  g.CopyTo(*root.objs[0]);
  root.Update(id, id, id);
  SvgEx svg(120, 200);
  root.UpdateClips();
  ASSERT_EQ(root.Export(&svg), 0);
  root.ResetClips();
  const std::string& b = svg.Body();
  EXPECT_NE(b.find("<image"), std::string::npos);  // the reflection
  EXPECT_NE(b.find("fill=\"rgb(255,255,255)\" opacity=\"0.5\""), std::string::npos) << b;  // the gloss
}

}  // namespace

namespace {

class GroupShapeEditsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(FtLib::EnsureLibrary()); }
};

TEST_F(GroupShapeEditsTest, UngroupingSplitsShapesAndMergingJoinsThem) {
  LxGroup root;
  root.objs.push_back(TwoSquaresShape());
  root.objs[0]->selected = 1;
  EXPECT_EQ(root.UngroupState(), 2);
  root.Ungroup();
  ASSERT_EQ(root.objs.size(), 2u);
  const Matrix4 id;
  root.Update(id, id, id);
  EXPECT_LT(root.objs[0]->rect.right, root.objs[1]->rect.left);  // each contour where it was
  EXPECT_EQ(root.objs[0]->rect.left, 50);
  EXPECT_EQ(root.objs[1]->rect.right, 150);

  // Merging the two back gives one shape of two contours covering both.
  std::unique_ptr<LxObj> merged = root.MergeToShape();
  ASSERT_NE(merged, nullptr);
  EXPECT_EQ(merged->ContourCount(), 2);
  merged->Update(id, id, id);
  EXPECT_EQ(merged->rect.left, 50);
  EXPECT_EQ(merged->rect.right, 150);
}

}  // namespace
