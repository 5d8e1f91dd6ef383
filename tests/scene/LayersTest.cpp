// Hidden and locked objects and the layers list's moves: what is drawn, exported,
// bounded and picked, how the flags are stored (older forms unchanged), and moves
// into and out of groups.
#include <gtest/gtest.h>

#include "TestLeaf.h"
#include "frame/Archive.h"
#include "output/SvgEx.h"
#include "scene/DesignForm.h"
#include "scene/LxScene.h"
#include "support/TestSupport.h"

namespace {

constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;

class Layers : public SceneTest {
 protected:
  static SImage Draw(LxGroup& g) {
    UpdateAt(g);
    SImage img;
    EXPECT_TRUE(img.Create(40, 40, 0));
    EXPECT_EQ(g.Render(img, IPoint{0, 0}), 0);
    return img;
  }
  static std::string Svg(LxGroup& g) {
    UpdateAt(g);
    g.ResetClips();
    g.UpdateClips();
    SvgEx svg(40, 40);
    EXPECT_EQ(g.Export(&svg), 0);
    g.ResetClips();
    return svg.Text();
  }
  static std::vector<uint8_t> Stored(LxObj& o) {
    ArchiveOut out;
    o.Store(out);
    return out.Data();
  }
};

TEST_F(Layers, AHiddenObjectIsNeitherDrawnExportedNorBounded) {
  LxGroup g;
  Add(g, {0, 0, 10, 10}, kRed);
  TestLeaf* green = Add(g, {20, 20, 30, 30}, kGreen);
  green->hidden = true;
  const SImage img = Draw(g);
  EXPECT_EQ(*img.Pixel(5, 5), kRed);
  EXPECT_EQ(*img.Pixel(25, 25), 0u);
  EXPECT_EQ(g.vrect, (IRect{0, 0, 10, 10}));
  EXPECT_TRUE(green->vrect.IsEmpty());
  EXPECT_TRUE(g.IsValid());  // a hidden child does not keep the group asking to be drawn
  const std::string svg = Svg(g);
  EXPECT_NE(svg.find("255,0,0"), std::string::npos);
  EXPECT_EQ(svg.find("0,255,0"), std::string::npos);
  EXPECT_EQ(g.GetOutline()->n_contours, 1);

  // A hidden clipping mask clips nothing, in pixels and in the vector form.
  green->hidden = false;
  green->blend = Blend::kClipping;
  g.Invalidate();
  EXPECT_EQ(*Draw(g).Pixel(5, 5), 0u);
  green->hidden = true;
  g.Invalidate();
  EXPECT_EQ(*Draw(g).Pixel(5, 5), kRed);
  EXPECT_EQ(Svg(g).find("clip-path"), std::string::npos);

  // A hidden base of a clipping composition: the rest is no composition.
  LxGroup c;
  Add(c, {0, 0, 10, 10}, kRed);
  Add(c, {5, 5, 15, 15}, kGreen, 3);
  ASSERT_TRUE(c.IsClipComposition());
  c.objs[0]->hidden = true;
  EXPECT_FALSE(c.IsClipComposition());
}

TEST_F(Layers, FlagsAreStoredOnlyWhenSetAndReadBack) {
  LxGroup g;
  Add(g, {0, 0, 10, 10})->objname = "plain";
  const std::vector<uint8_t> plain = Stored(g);
  ArchiveIn first(plain);
  EXPECT_EQ(first.ReadInt(), LxObj::kBaseVersion);  // an older reader still reads it

  g.objs[0]->hidden = true;
  AddGroup(g)->locked = true;
  const std::vector<uint8_t> flagged = Stored(g);
  ArchiveIn in(flagged);
  LxGroup back;
  ASSERT_TRUE(back.Load(in));
  EXPECT_TRUE(in.AtEnd());
  EXPECT_TRUE(back.objs[0]->hidden);
  EXPECT_FALSE(back.objs[0]->locked);
  EXPECT_TRUE(back.objs[1]->locked);
  EXPECT_TRUE(back.IsEqual(g));
  EXPECT_EQ(Stored(back), flagged);

  // Flags this version does not know are refused.
  LxObj leaf;
  leaf.hidden = true;
  std::vector<uint8_t> bytes = Stored(leaf);
  bytes[bytes.size() - 4] = 4;
  ArchiveIn bad(bytes);
  EXPECT_FALSE(LxObj().Load(bad));
}

TEST_F(Layers, TheDesignFormNamesFlagsInItsSecondVersion) {
  LxScene doc;
  doc.objs.push_back(Square(IRect{0, 0, 10, 10}));
  const std::string plain = DesignForm::ToString(doc);
  EXPECT_NE(plain.find("\"version\": 1,"), std::string::npos);
  EXPECT_EQ(plain.find("hidden"), std::string::npos);

  doc.objs[0]->hidden = true;
  doc.objs[0]->locked = true;
  const std::string flagged = DesignForm::ToString(doc);
  EXPECT_NE(flagged.find("\"version\": 2,"), std::string::npos);
  EXPECT_NE(flagged.find("\"hidden\": true"), std::string::npos);
  LxScene back;
  ASSERT_TRUE(DesignForm::FromString(back, flagged));
  ASSERT_EQ(back.objs.size(), 1u);
  EXPECT_TRUE(back.objs[0]->hidden);
  EXPECT_TRUE(back.objs[0]->locked);
  EXPECT_EQ(DesignForm::ToString(back), flagged);
}

TEST_F(Layers, HiddenAndLockedObjectsAreNotPickedOnTheCanvas) {
  LxScene doc;
  Add(doc, {0, 0, 10, 10});
  Add(doc, {0, 0, 10, 10})->locked = true;  // on top of the first
  Add(doc, {20, 20, 30, 30})->hidden = true;
  doc.Update();
  int cycle = 0;
  ASSERT_TRUE(doc.ClickSelect(IPoint{5, 5}, false, cycle));
  EXPECT_TRUE(doc.objs[0]->selected);  // through the locked one on top
  EXPECT_FALSE(doc.objs[1]->selected);
  EXPECT_FALSE(doc.ClickSelect(IPoint{25, 25}, false, cycle));
  EXPECT_TRUE(doc.SelectInRect(IRect{-5, -5, 40, 40}));
  EXPECT_EQ(doc.CountSelected(), 1);
  doc.SelectAll(1);
  EXPECT_EQ(doc.CountSelected(), 1);
  std::vector<LxObj*> under;
  doc.HitTest(IPoint{5, 5}, under);
  EXPECT_EQ(under.size(), 1u);

  // Hiding a selected object takes it out of the selection.
  doc.SetHidden(doc.objs[0].get(), true);
  EXPECT_FALSE(doc.IsSel());
}

TEST_F(Layers, MovesIntoAndOutOfGroups) {
  LxScene doc;
  TestLeaf* a = Add(doc, {0, 0, 10, 10});
  LxGroup* g = AddGroup(doc);
  TestLeaf* b = Add(*g, {20, 0, 30, 10});
  TestLeaf* c = Add(doc, {0, 20, 10, 30});
  const Matrix4 placed = a->transform;

  // Into the group, on top of its child: the drawing stays where it was.
  ASSERT_TRUE(doc.MoveObject(a, g, g->objs.size()));
  ASSERT_EQ(g->objs.size(), 2u);
  EXPECT_EQ(g->objs[1].get(), a);
  EXPECT_EQ(a->transform, placed);
  EXPECT_EQ(doc.TopLevelOf(a), g);
  EXPECT_TRUE(g->selected);

  // Within one list, "before the child at index" counts the list as it was.
  ASSERT_TRUE(doc.MoveObject(c, &doc, 0));
  EXPECT_EQ(doc.objs[0].get(), c);
  ASSERT_TRUE(doc.MoveObject(c, &doc, 2));
  EXPECT_EQ(doc.objs[1].get(), c);

  // A group cannot go into itself or its children.
  EXPECT_FALSE(doc.MoveObject(g, g, 0));
  LxGroup* inner = AddGroup(*g);
  EXPECT_FALSE(doc.MoveObject(g, inner, 0));
  doc.MoveObject(inner, &doc, 0);

  // Out of the group: the group that is left empty goes.
  ASSERT_TRUE(doc.MoveObject(a, &doc, 0));
  ASSERT_TRUE(doc.MoveObject(b, &doc, 0));
  for (const auto& o : doc.objs) EXPECT_NE(o.get(), static_cast<LxObj*>(g));
  size_t at = 99;
  EXPECT_EQ(doc.ParentOf(b, &at), &doc);
  EXPECT_EQ(at, 0u);
  TestLeaf outside({0, 0, 1, 1}, kRed);
  EXPECT_FALSE(doc.MoveObject(&outside, &doc, 0));
}

}  // namespace
