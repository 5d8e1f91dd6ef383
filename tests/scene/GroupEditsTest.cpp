// Edits of a group's list: group, ungroup, split, duplicate, simplify, the index
// edits, normalisation and merging to one shape.
#include <gtest/gtest.h>

#include "TestLeaf.h"
#include "support/TestSupport.h"

namespace {

class GroupEdits : public SceneTest {
 protected:
  // Leaves named by the letters of names, each one unit wide side by side.
  static void Fill(LxGroup& g, const std::string& names) {
    int x = 0;
    for (char c : names) {
      Add(g, {x, 0, x + 10, 10})->objname = std::string(1, c);
      x += 20;
    }
  }
  // The names of the children in order, "(...)" for a group.
  static std::string Names(const LxGroup& g) {
    std::string s;
    for (const auto& c : g.objs) {
      if (auto* sub = dynamic_cast<const LxGroup*>(c.get())) s += "(" + Names(*sub) + ")";
      else s += c->objname;
    }
    return s;
  }
  static void Select(LxGroup& g, const std::string& names) {
    for (auto& c : g.objs)
      if (!c->objname.empty() && names.find(c->objname) != std::string::npos) c->SetSel(1);
  }
  static LxGroup* GroupAt(LxGroup& g, size_t i) { return dynamic_cast<LxGroup*>(g.objs.at(i).get()); }
};

TEST_F(GroupEdits, GroupNeedsTwoSelectedObjects) {
  LxGroup root;
  Fill(root, "abc");
  UpdateAt(root);
  root.Group(1);
  EXPECT_EQ(Names(root), "abc");
  Select(root, "b");
  root.Group(1);
  EXPECT_EQ(Names(root), "abc");
  EXPECT_EQ(root.objs[1]->selected, 1);
}

TEST_F(GroupEdits, GroupMovesTheSelectionWhereTheLastOneStood) {
  LxGroup root;
  Fill(root, "abcde");
  Select(root, "bd");
  UpdateAt(root, 2);  // bounds in device pixels at zoom 2
  root.Group(2);
  ASSERT_EQ(Names(root), "ac(bd)e");  // where d stood once b is gone
  LxGroup* g = GroupAt(root, 2);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->selected, 1);
  EXPECT_EQ(g->objs[0]->selected, 1);
  // b spans x 20..30 and d 60..70 in document units: the group's transform maps the
  // unit square onto 20..70 x 0..10.
  float x0 = -0.5f, y0 = -0.5f, x1 = 0.5f, y1 = 0.5f;
  g->transform.Apply(x0, y0);
  g->transform.Apply(x1, y1);
  EXPECT_FLOAT_EQ(x0, 20);
  EXPECT_FLOAT_EQ(y0, 0);
  EXPECT_FLOAT_EQ(x1, 70);
  EXPECT_FLOAT_EQ(y1, 10);

  // The last selected object at the end of the list.
  LxGroup r2;
  Fill(r2, "abc");
  Select(r2, "ac");
  UpdateAt(r2);
  r2.Group(1);
  EXPECT_EQ(Names(r2), "b(ac)");
}

TEST_F(GroupEdits, UngroupReplacesGroupsInPlace) {
  LxGroup root;
  Fill(root, "x");
  LxGroup* g = AddGroup(root);
  Fill(*g, "ab");
  LxGroup* one = AddGroup(root);
  Fill(*one, "c");
  AddGroup(root);  // empty
  Fill(root, "y");
  EXPECT_EQ(root.UngroupState(), 0);
  root.SetSel(1);
  root.objs[0]->SetSel(0);
  root.objs[4]->SetSel(0);
  root.objs[3]->selected = 1;  // SetSel leaves a group without children unselected
  EXPECT_EQ(root.UngroupState(), 1);
  // A group of one child is replaced by that child without a report, and an empty
  // group simply goes.
  root.Ungroup();
  EXPECT_EQ(Names(root), "xabcy");
  EXPECT_EQ(root.objs[1]->selected, 1);
  EXPECT_EQ(root.objs[3]->selected, 1);
  EXPECT_EQ(root.UngroupState(), 0);
}

TEST_F(GroupEdits, UngroupSplitsShapesOfSeveralContours) {
  LxGroup root;
  Fill(root, "abc");
  static_cast<TestLeaf*>(root.objs[1].get())->contours = 3;
  static_cast<TestLeaf*>(root.objs[2].get())->contours = 2;
  EXPECT_EQ(root.UngroupState(), 0);  // nothing selected
  Select(root, "ab");
  EXPECT_EQ(root.UngroupState(), 2);
  root.Ungroup();
  EXPECT_EQ(Names(root), "ab#0b#1b#2c");  // c has two parts but is not selected

  LxGroup mixed;  // a selected group takes precedence over splitting
  Fill(mixed, "a");
  static_cast<TestLeaf*>(mixed.objs[0].get())->contours = 2;
  Fill(*AddGroup(mixed), "bc");
  mixed.SetSel(1);
  EXPECT_EQ(mixed.UngroupState(), 1);
  mixed.Ungroup();
  EXPECT_EQ(Names(mixed), "abc");
}

TEST_F(GroupEdits, DuplicatePutsMovedCopiesAboveTheOriginals) {
  LxGroup root;
  Fill(root, "ab");
  LxGroup* g = AddGroup(root);
  g->objname = "g";
  Fill(*g, "c");
  Select(root, "ag");
  root.Duplicate();
  ASSERT_EQ(Names(root), "aab(c)(c)");
  const int selected[] = {0, 1, 0, 0, 1};
  for (int i = 0; i < 5; i++) EXPECT_EQ(root.objs[i]->selected, selected[i]) << i;
  EXPECT_EQ(GroupAt(root, 3)->objs[0]->selected, 0);
  EXPECT_EQ(GroupAt(root, 4)->objs[0]->selected, 1);
  // (10, 10) in document units: at zoom 2 the copies lie 20 pixels further.
  UpdateAt(root, 2);
  const IRect a = root.objs[0]->rect, a2 = root.objs[1]->rect;
  EXPECT_EQ(a2, (IRect{a.left + 20, a.top + 20, a.right + 20, a.bottom + 20}));
  const IRect c = GroupAt(root, 3)->objs[0]->rect, c2 = GroupAt(root, 4)->objs[0]->rect;
  EXPECT_EQ(c2, (IRect{c.left + 20, c.top + 20, c.right + 20, c.bottom + 20}));
  EXPECT_EQ(GroupAt(root, 4)->transform, GroupAt(root, 3)->transform * Matrix4::Translation(10, 10));
  EXPECT_NE(root.objs[0].get(), root.objs[1].get());
}

TEST_F(GroupEdits, SimplifyCollapsesSingleChildGroups) {
  auto outer = std::make_unique<LxGroup>();
  LxGroup* mid = AddGroup(*outer);
  TestLeaf* leaf = Add(*mid, {0, 0, 4, 4}, 0xFF123456, 3);
  leaf->objname = "s";
  std::unique_ptr<LxObj> s = LxGroup::Simplify(std::move(outer));
  auto* t = dynamic_cast<TestLeaf*>(s.get());
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->objname, "s");
  EXPECT_EQ(t->color, 0xFF123456u);
  EXPECT_EQ(t->blend, Blend::kIntersection);

  auto two = std::make_unique<LxGroup>();
  Fill(*AddGroup(*two), "a");
  Fill(*two, "b");
  LxGroup* keep = two.get();
  std::unique_ptr<LxObj> r = LxGroup::Simplify(std::move(two));
  EXPECT_EQ(r.get(), keep);  // two children: the group itself
  EXPECT_EQ(Names(*keep), "ab");
}

TEST_F(GroupEdits, IndexEditsStopAtTheEdges) {
  using Edit = bool (LxGroup::*)(int);
  const struct {
    Edit edit;
    int index;
    const char* result;
  } cases[] = {
      {&LxGroup::SwapNext, 0, "bacd"},    {&LxGroup::SwapNext, 3, "abcd"},
      {&LxGroup::SwapNext, -1, "abcd"},   {&LxGroup::SwapPrev, 3, "abdc"},
      {&LxGroup::SwapPrev, 0, "abcd"},    {&LxGroup::SwapPrev, 4, "abcd"},
      {&LxGroup::MoveToEnd, 1, "acdb"},   {&LxGroup::MoveToEnd, 3, "abcd"},
      {&LxGroup::MoveToEnd, 4, "abcd"},   {&LxGroup::MoveToStart, 2, "cabd"},
      {&LxGroup::MoveToStart, 0, "abcd"}, {&LxGroup::MoveToStart, -3, "abcd"},
      {&LxGroup::DeleteAt, 3, "abc"},     {&LxGroup::DeleteAt, 0, "bcd"},
      {&LxGroup::DeleteAt, 4, "abcd"},    {&LxGroup::DeleteAt, -1, "abcd"},
  };
  for (const auto& c : cases) {
    LxGroup g;
    Fill(g, "abcd");
    const bool changed = (g.*c.edit)(c.index);
    EXPECT_EQ(Names(g), c.result) << "index " << c.index;
    EXPECT_EQ(changed, std::string(c.result) != "abcd") << "index " << c.index;
  }
  LxGroup none;
  EXPECT_FALSE(none.SwapNext(0));
  EXPECT_FALSE(none.DeleteAt(0));
}

TEST_F(GroupEdits, NormalizeCentresTheBoundsAtUnitSize) {
  LxGroup g;
  Add(g, {10, 20, 30, 60});
  Add(g, {20, 30, 50, 40});
  g.transform = Matrix4::Scaling(3, 3);
  g.reflect.enable = 1;
  g.glitter.enable = 1;
  g.glitter.rotate = 30;
  g.Normalize();
  // Bounds 10..50 x 20..60: centre (30, 40), larger side 40.
  const Matrix4 expect = Matrix4::Translation(-30, -40) * Matrix4::Scaling(1.0f / 40, 1.0f / 40);
  EXPECT_EQ(g.transform, expect);
  float x0 = -0.5f, y0 = -0.5f, x1 = 0.5f, y1 = 0.5f;
  g.objs[0]->transform.Apply(x0, y0);
  g.objs[0]->transform.Apply(x1, y1);
  EXPECT_FLOAT_EQ(x0, -0.5f);
  EXPECT_FLOAT_EQ(y0, -0.5f);
  EXPECT_FLOAT_EQ(x1, 0.0f);
  EXPECT_FLOAT_EQ(y1, 0.5f);
  EXPECT_TRUE(g.reflect.IsEqual(ReflectStyle()));
  EXPECT_TRUE(g.glitter.IsEqual(GlossStyle()));
  EXPECT_FALSE(g.IsValid());
}

TEST_F(GroupEdits, MergeToShapeCopiesTheFirstShapeAndMergesTheOthers) {
  LxGroup g;
  EXPECT_EQ(g.MergeToShape(), nullptr);
  Fill(*AddGroup(g), "x");
  TestLeaf* text = Add(g, {0, 0, 1, 1});
  text->type = kKindText;
  text->contours = 5;
  TestLeaf* first = Add(g, {0, 0, 10, 10}, 0xFF00FF00);
  first->objname = "base";
  first->contours = 2;
  Add(g, {0, 0, 1, 1})->contours = 3;
  std::unique_ptr<LxObj> s = g.MergeToShape();
  auto* t = dynamic_cast<TestLeaf*>(s.get());
  ASSERT_NE(t, nullptr);
  EXPECT_NE(t, first);
  EXPECT_EQ(t->objname, "base");
  EXPECT_EQ(t->color, 0xFF00FF00u);
  EXPECT_EQ(t->contours, 5);  // 2 + 3: the text and the group take no part
  EXPECT_EQ(first->contours, 2);

  // Without a maker for shapes the factory reports the kind.
  ReportCapture reports;
  ObjFactory::Maker m = ObjFactory::SetMaker(kKindShape, nullptr);
  EXPECT_EQ(g.MergeToShape(), nullptr);
  ObjFactory::SetMaker(kKindShape, m);
  ASSERT_EQ(reports.Count(), 1);
  EXPECT_EQ(reports.FailedLine(), "o!=NULL");
}

TEST(ObjFactory, MakesGroupsAndNothingForUnknownKinds) {
  std::unique_ptr<LxObj> g = ObjFactory::Create(kKindGroup);
  ASSERT_NE(dynamic_cast<LxGroup*>(g.get()), nullptr);
  EXPECT_EQ(g->type, kKindGroup);
  for (int kind : {int{kKindRoot}, 3, 99, -100}) EXPECT_EQ(ObjFactory::Create(kind), nullptr) << kind;
  EXPECT_EQ(ObjFactory::SetMaker(7, nullptr), nullptr);
}

}  // namespace
