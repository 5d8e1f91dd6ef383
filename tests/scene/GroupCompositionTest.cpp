// The composition modes of a group's children: raster rendering through the group
// image, clip outlines for the vector export, and the group's bounds.
#include <gtest/gtest.h>

#include "TestLeaf.h"
#include "output/SvgEx.h"
#include "raster/LxAlpha.h"
#include "support/TestSupport.h"

namespace {

constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlue = 0xFF0000FF;

class GroupComposition : public SceneTest {
 protected:
  // Renders g (updated at zoom 1) into a transparent image of 20 x 20 at zpos.
  static SImage RenderGroup(LxGroup& g, IPoint zpos = {0, 0}) {
    UpdateAt(g);
    SImage img;
    EXPECT_TRUE(img.Create(20, 20, 0));
    EXPECT_EQ(g.Render(img, zpos), 0);
    return img;
  }
  static uint32_t At(const SImage& img, int x, int y) { return *img.Pixel(x, y); }
};

TEST_F(GroupComposition, ClippingMaskLastKeepsOnlyWhatLiesInside) {
  LxGroup g;
  Add(g, {0, 0, 10, 10}, kRed);
  Add(g, {12, 0, 20, 10}, kGreen);
  Add(g, {5, 2, 15, 8}, 0x80000080, 2);  // half-transparent mask
  SImage img = RenderGroup(g);
  EXPECT_EQ(g.vrect, (IRect{5, 2, 15, 8}));  // the mask intersects the bounds
  const uint32_t halfRed = At(img, 7, 5);
  EXPECT_EQ(halfRed >> 24, 0x80u);
  EXPECT_NEAR(static_cast<int>((halfRed >> 16) & 255), 128, 1);
  EXPECT_EQ(halfRed & 0xFFFF, 0u);  // the mask's own colour is not drawn
  EXPECT_NEAR(static_cast<int>((At(img, 13, 5) >> 8) & 255), 128, 1);
  EXPECT_EQ(At(img, 11, 5), 0u);  // between the two: nothing below the mask
  EXPECT_EQ(At(img, 7, 1), 0u);   // outside the mask
  EXPECT_EQ(At(img, 2, 5), 0u);
}

TEST_F(GroupComposition, ClippingMaskInTheMiddleCutsOnlyWhatIsBelowIt) {
  LxGroup g;
  Add(g, {0, 0, 10, 10}, kRed);
  Add(g, {5, 5, 15, 15}, kBlue, 2);
  Add(g, {0, 12, 4, 16}, kGreen);
  SImage img = RenderGroup(g);
  EXPECT_EQ(g.vrect, (IRect{0, 5, 10, 16}));
  EXPECT_EQ(At(img, 7, 7), kRed);
  EXPECT_EQ(At(img, 2, 7), 0u);  // inside the group's area, outside the mask
  EXPECT_EQ(At(img, 2, 14), kGreen);
}

TEST_F(GroupComposition, KnockoutIntersectionAndAdditionInRaster) {
  {
    LxGroup g;
    Add(g, {0, 0, 10, 10}, kRed);
    Add(g, {5, 5, 15, 15}, kBlue, 1);
    SImage img = RenderGroup(g);
    EXPECT_EQ(g.vrect, (IRect{0, 0, 10, 10}));  // a knockout adds nothing
    EXPECT_EQ(At(img, 2, 2), kRed);
    EXPECT_EQ(At(img, 7, 7), 0u);
  }
  {
    LxGroup g;
    Add(g, {0, 0, 10, 10}, kRed);
    Add(g, {5, 5, 15, 15}, kBlue, 3);
    SImage img = RenderGroup(g);
    EXPECT_EQ(At(img, 2, 2), kRed);
    EXPECT_EQ(At(img, 7, 7), kBlue);  // drawn where there is something below
    EXPECT_EQ(At(img, 12, 12), 0u);
  }
  {
    LxGroup g;  // an intersection with nothing below draws nothing
    Add(g, {0, 0, 10, 10}, kBlue, 3);
    Add(g, {5, 5, 15, 15}, kRed);
    SImage img = RenderGroup(g);
    EXPECT_EQ(At(img, 2, 2), 0u);
    EXPECT_EQ(At(img, 7, 7), kRed);
  }
  {
    LxGroup g;
    Add(g, {0, 0, 10, 10}, 0xFFC86400);
    Add(g, {0, 0, 10, 10}, 0xFF646432, 4);
    SImage img = RenderGroup(g);
    EXPECT_EQ(At(img, 4, 4), 0xFFFFC832u);  // red 200 + 100 saturates at 255
  }
}

TEST_F(GroupComposition, GroupComposesWithItsOwnModeAtZpos) {
  LxGroup root;
  Add(root, {0, 0, 20, 20}, kRed);
  LxGroup* inner = AddGroup(root);
  Add(*inner, {10, 10, 30, 30}, kBlue);
  inner->blend = Blend::kKnockout;  // the whole group knocks out what is below it
  SImage img = RenderGroup(root, IPoint{-5, -5});  // device (5, 5) lands on pixel (0, 0)
  EXPECT_EQ(At(img, 2, 2), kRed);    // device (7, 7)
  EXPECT_EQ(At(img, 10, 10), 0u);    // device (15, 15)
  EXPECT_EQ(At(img, 16, 16), 0u);    // device (21, 21): outside the root's bounds
}

TEST_F(GroupComposition, EmptyVisibleAreaRendersNothing) {
  LxGroup g;
  Add(g, {100, 100, 110, 110}, kRed);
  SImage img = RenderGroup(g);
  EXPECT_TRUE(g.gimg.buf == nullptr);
  for (int y = 0; y < 20; y++)
    for (int x = 0; x < 20; x++) ASSERT_EQ(At(img, x, y), 0u);
}

TEST_F(GroupComposition, UpdateAccumulatesBoundsByMode) {
  LxGroup g;
  Add(g, {0, 0, 10, 10});
  Add(g, {20, 0, 30, 10}, kRed, 4);
  Add(g, {50, 50, 60, 60}, kRed, 1);
  Add(g, {60, 60, 70, 70}, kRed, 3);
  UpdateAt(g);
  EXPECT_EQ(g.vrect, (IRect{0, 0, 30, 10}));
  EXPECT_EQ(g.rect, (IRect{0, 0, 30, 10}));
  Add(g, {5, 0, 25, 5}, kRed, 2);
  UpdateAt(g, 2);  // device pixels at zoom 2
  EXPECT_EQ(g.vrect, (IRect{10, 0, 50, 10}));
}

// ---- vector export ----

TEST_F(GroupComposition, UpdateClipsGivesEachChildItsClips) {
  LxGroup g;
  TestLeaf* a = Add(g, {0, 0, 10, 10});
  TestLeaf* far = Add(g, {50, 50, 60, 60});
  TestLeaf* knock = Add(g, {5, 5, 15, 15}, kBlue, 1);
  TestLeaf* inter = Add(g, {0, 0, 60, 60}, kBlue, 3);
  TestLeaf* mask = Add(g, {2, 2, 58, 58}, kBlue, 2);
  UpdateAt(g);
  g.UpdateClips();

  // a: a's rectangle less the knockout (the border of a's rectangle and the knockout's
  // own contour), then the mask.
  ASSERT_EQ(a->clips.size(), 2u);
  EXPECT_EQ(a->clips[0]->n_contours, 2);
  EXPECT_EQ(a->clips[0]->GetRect(-1), (IRect{0, 0, 15, 15}));
  LxAlpha cover;
  ASSERT_NE(cover.Init(20, 20), nullptr);
  ASSERT_EQ(a->clips[0]->Render(cover, IPoint{0, 0}), 0);
  EXPECT_EQ(cover.buf[2 * 20 + 2], 255);  // inside a, outside the knockout
  EXPECT_EQ(cover.buf[7 * 20 + 7], 0);    // inside both
  EXPECT_EQ(a->clips[1]->n_contours, 1);
  EXPECT_EQ(a->clips[1]->GetRect(-1), (IRect{2, 2, 58, 58}));
  // far does not meet the knockout: only the mask.
  ASSERT_EQ(far->clips.size(), 1u);
  EXPECT_EQ(far->clips[0]->GetRect(-1), (IRect{2, 2, 58, 58}));
  // The knockout itself is clipped by the later mask only.
  EXPECT_EQ(knock->clips.size(), 1u);
  // The intersection: the mask, then the union of the earlier mode-0 siblings.
  ASSERT_EQ(inter->clips.size(), 2u);
  EXPECT_EQ(inter->clips[1]->n_contours, 2);
  EXPECT_EQ(inter->clips[1]->GetRect(-1), (IRect{0, 0, 60, 60}));
  EXPECT_TRUE(mask->clips.empty());

  EXPECT_EQ(g.ResetClips(), 0);
  for (auto& c : g.objs) EXPECT_TRUE(c->clips.empty());
}

TEST_F(GroupComposition, FirstIntersectionAndNestedGroups) {
  LxGroup g;
  TestLeaf* first = Add(g, {0, 0, 10, 10}, kBlue, 3);
  LxGroup* inner = AddGroup(g);
  TestLeaf* in0 = Add(*inner, {20, 20, 30, 30});
  Add(*inner, {25, 25, 35, 35}, kBlue, 2);
  UpdateAt(g);
  g.UpdateClips();
  EXPECT_TRUE(first->clips.empty());  // an intersection that is the first child
  EXPECT_TRUE(inner->clips.empty());
  ASSERT_EQ(in0->clips.size(), 1u);   // the inner group's children get theirs
  EXPECT_EQ(in0->clips[0]->GetRect(-1), (IRect{25, 25, 35, 35}));
  g.ResetClips();
  EXPECT_TRUE(in0->clips.empty());
}

// The SVG text that g exports after UpdateClips.
std::string ExportBody(LxGroup& g) {
  const Matrix4 m;
  EXPECT_EQ(g.Update(m, m, m), 0);
  g.ResetClips();
  g.UpdateClips();
  SvgEx svg(100, 100);
  EXPECT_EQ(g.Export(&svg), 0);
  g.ResetClips();
  return svg.Text();
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) n++;
  return n;
}

TEST_F(GroupComposition, ClippingCompositionExportsAsOneClip) {
  LxGroup g;
  Add(g, {0, 0, 40, 40}, kRed);
  Add(g, {20, 0, 60, 40}, kGreen, 3);
  Add(g, {0, 20, 40, 60}, kBlue, 3);
  ASSERT_TRUE(g.IsClipComposition());
  const std::string one = ExportBody(g);
  // The base is filled, its outline opened as a clip, the others drawn inside it.
  EXPECT_EQ(Count(one, "<g clip-path"), 1);
  EXPECT_EQ(Count(one, "</g>"), 1);
  const size_t open = one.find("<g clip-path"), close = one.find("</g>");
  EXPECT_LT(one.find("255,0,0"), open);
  EXPECT_GT(one.find("0,255,0"), open);
  EXPECT_LT(one.find("0,0,255"), close);
  EXPECT_EQ(g.objs[0]->clipmark, 0);  // cleared by the child
  const std::string baseClip = "<clipPath id=\"clp0\"><path d=\"M0 0l0 40l40 0l0-40l-40 0Z\"/>";
  EXPECT_NE(one.find(baseClip), std::string::npos);

  // With an addition child the group exports child by child: each intersection is
  // clipped to the base on its own.
  g.objs.insert(g.objs.begin() + 1, std::make_unique<TestLeaf>(IRect{50, 50, 70, 70}, 0xFF808080, 4));
  ASSERT_FALSE(g.IsClipComposition());
  const std::string each = ExportBody(g);
  EXPECT_EQ(Count(each, "<g clip-path"), 2);
  EXPECT_EQ(Count(each, "</g>"), 2);
  EXPECT_LT(each.find("255,0,0"), each.find("<g clip-path"));
  EXPECT_LT(each.find("128,128,128"), each.find("<g clip-path"));
  EXPECT_NE(each.find(baseClip), std::string::npos);  // both clipped to the base alone
  EXPECT_EQ(each.find("clp1"), std::string::npos);
  EXPECT_NE(one, each);
}

TEST_F(GroupComposition, MasksAreNotExported) {
  LxGroup g;
  Add(g, {0, 0, 40, 40}, kRed);
  Add(g, {10, 10, 30, 30}, kGreen, 1);
  Add(g, {5, 5, 35, 35}, kBlue, 2);
  const std::string body = ExportBody(g);
  EXPECT_EQ(Count(body, "<g clip-path"), 2);  // the red child inside both clips
  EXPECT_EQ(body.find("0,255,0"), std::string::npos);
  EXPECT_EQ(body.find("0,0,255"), std::string::npos);
  EXPECT_NE(body.find("255,0,0"), std::string::npos);
}

TEST_F(GroupComposition, GetOutlineMergesTheChildren) {
  LxGroup g;
  EXPECT_EQ(g.GetOutline(), nullptr);
  Add(g, {0, 0, 10, 10});
  AddGroup(g);  // no outline
  Add(g, {20, 20, 30, 40});
  UpdateAt(g);
  std::unique_ptr<LxOutline> ol = g.GetOutline();
  ASSERT_NE(ol, nullptr);
  EXPECT_EQ(ol->n_contours, 2);
  EXPECT_EQ(ol->GetRect(-1), (IRect{0, 0, 30, 40}));
}

}  // namespace
