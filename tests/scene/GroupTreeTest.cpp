// Selection, counting, parameter routing, copies and the other tree-wide operations of
// a group.
#include <gtest/gtest.h>

#include "TestLeaf.h"
#include "support/TestSupport.h"

namespace {

using GroupTree = SceneTest;

// Three leaves are selected: one at the top and two inside g, a shape and a text. TestLeaf's
// default kind is the shape kind, so the shape count is 2. g and the empty group carry the flag as
// well but add nothing to any count.
TEST_F(GroupTree, CountSelAddsUpSelectedLeaves) {
  LxGroup root;
  Add(root, {0, 0, 1, 1})->selected = 1;
  Add(root, {0, 0, 1, 1});
  LxGroup* g = AddGroup(root);
  Add(*g, {0, 0, 1, 1})->selected = 1;
  TestLeaf* text = Add(*g, {0, 0, 1, 1});
  text->type = kKindText;
  text->selected = 1;
  LxGroup* empty = AddGroup(*g);
  g->selected = 1;
  empty->selected = 1;  // groups never count themselves
  EXPECT_EQ(root.CountSel(-1), 3);  // -1: every kind
  EXPECT_EQ(root.CountSel(kKindShape), 2);
  EXPECT_EQ(root.CountSel(kKindText), 1);
  EXPECT_EQ(root.CountSel(kKindBitmap), 0);
}

// SetSel recurses through nested groups. Clearing with 0 reaches every level just as setting does.
TEST_F(GroupTree, SetSelReachesEveryChild) {
  LxGroup root;
  LxGroup* g = AddGroup(root);
  TestLeaf* a = Add(*g, {0, 0, 1, 1});
  LxGroup* empty = AddGroup(root);
  root.SetSel(1);
  EXPECT_EQ(root.selected, 1);
  EXPECT_EQ(g->selected, 1);
  EXPECT_EQ(a->selected, 1);
  EXPECT_EQ(empty->selected, 0);  // a group without children stays unselected
  root.SetSel(0);
  EXPECT_EQ(a->selected, 0);
  EXPECT_EQ(g->selected, 0);
}

// Selecting a leaf clears every other leaf and sets the flag on each group along its path. Picking
// a group selects its whole subtree.
TEST_F(GroupTree, SelectOnlyMarksThePathAndNeverClearsAGroup) {
  LxGroup root;
  TestLeaf* top = Add(root, {0, 0, 1, 1});
  LxGroup* g = AddGroup(root);
  TestLeaf* a = Add(*g, {0, 0, 1, 1});
  TestLeaf* b = Add(*g, {0, 0, 1, 1});
  top->selected = 1;
  root.SelectOnly(a);
  EXPECT_EQ(a->selected, 1);
  EXPECT_EQ(b->selected, 0);
  EXPECT_EQ(top->selected, 0);
  EXPECT_EQ(g->selected, 1);
  EXPECT_EQ(root.selected, 1);

  root.SelectOnly(top);
  EXPECT_EQ(top->selected, 1);
  EXPECT_EQ(a->selected, 0);
  EXPECT_EQ(g->selected, 1);  // kept: this path only sets a group's flag

  root.SetSel(0);
  root.SelectOnly(g);  // the group itself: it and all its children
  EXPECT_EQ(g->selected, 1);
  EXPECT_EQ(a->selected, 1);
  EXPECT_EQ(b->selected, 1);
  EXPECT_EQ(top->selected, 0);
}

// A parameter is routed to the group's directly selected children: b and inner. inner keeps the
// value in its own record rather than handing it to deep, even though deep is selected too.
TEST_F(GroupTree, ParametersRouteToSelectedChildren) {
  LxGroup g;
  TestLeaf* a = Add(g, {0, 0, 1, 1});
  TestLeaf* b = Add(g, {0, 0, 1, 1});
  LxGroup* inner = AddGroup(g);
  TestLeaf* deep = Add(*inner, {0, 0, 1, 1});
  // -1 is a start value no read below returns, so a read that writes v shows.
  ParamValue v = -1;
  EXPECT_FALSE(g.GetParam("styles.reflect.opacity", v));  // nothing selected
  EXPECT_FALSE(g.GetParam("styles.general.blend", v));

  b->selected = 1;
  inner->SetSel(1);
  // Every flag is set to 1 first so that clearing by SetParam is visible; unreceived children keep
  // it.
  for (auto& c : g.objs) c->valid = 1;
  deep->valid = 1;

  // Opacity is given in percent: 40 is stored as 0.4, while untouched objects keep 0.25.
  g.SetParam("styles.reflect.opacity", 40);
  EXPECT_FLOAT_EQ(b->reflect.opacity, 0.4f);
  EXPECT_FLOAT_EQ(inner->reflect.opacity, 0.4f);  // the child group's own record
  EXPECT_FLOAT_EQ(deep->reflect.opacity, 0.25f);  // not passed further down
  EXPECT_FLOAT_EQ(a->reflect.opacity, 0.25f);
  EXPECT_EQ(b->valid, 0);
  EXPECT_EQ(deep->valid, 0);  // invalidating a group invalidates its children
  EXPECT_EQ(a->valid, 1);
  EXPECT_FALSE(g.GetParam("styles.reflect.opacity", v));  // disabled: the read answers 0
  EXPECT_EQ(v, 40);
  g.SetParam("styles.reflect.enable", 1);
  EXPECT_TRUE(g.GetParam("styles.reflect.OPACITY", v));  // field names ignore case
  EXPECT_EQ(v, 40);

  // A gloss opacity of 25 leaves b's gloss colour at lum 60, while the unselected a keeps 120.
  g.SetParam("styles.glitter.opacity", 25);
  EXPECT_FLOAT_EQ(b->glitter.color.lum, 60);
  EXPECT_FLOAT_EQ(a->glitter.color.lum, 120);

  g.SetParam("styles.general.blend", 3);
  EXPECT_EQ(b->blend, Blend::kIntersection);
  EXPECT_EQ(inner->blend, Blend::kIntersection);
  EXPECT_EQ(deep->blend, Blend::kOverlay);
  EXPECT_EQ(a->blend, Blend::kOverlay);
  ASSERT_TRUE(g.GetParam("styles.general.blend", v));
  EXPECT_EQ(v, 3);

  const std::string name = "badge";
  g.SetParam("styles.general.objname", style_param::Address(name));
  EXPECT_EQ(b->objname, "badge");
  EXPECT_EQ(inner->objname, "badge");
  EXPECT_EQ(a->objname, "");
  ASSERT_TRUE(g.GetParam("styles.general.objname", v));
  // The read answers with the address of the first selected child's field, here b's name.
  EXPECT_EQ(&style_param::At<std::string>(v), &b->objname);

  // "styles" is compared byte-wise: this key goes to the children as any other key.
  g.SetParam("Styles.reflect.size", 90);
  // The size 90 reaches b and leaves it at 0.5.
  EXPECT_FLOAT_EQ(b->reflect.size, 0.5f);
}

// Unlike the reflection record, general opacity passes through the selected group down to its
// leaves: 30 percent becomes 0.3 on each.
TEST_F(GroupTree, OpacityReachesTheLeaves) {
  LxGroup root;
  LxGroup* g = AddGroup(root);
  TestLeaf* a = Add(*g, {0, 0, 1, 1});
  TestLeaf* b = Add(*g, {0, 0, 1, 1});
  TestLeaf* off = Add(root, {0, 0, 1, 1});
  g->SetSel(1);
  root.SetParam("styles.general.opacity", 30);
  EXPECT_FLOAT_EQ(a->opacity, 0.3f);
  EXPECT_FLOAT_EQ(b->opacity, 0.3f);
  EXPECT_FLOAT_EQ(off->opacity, 1.0f);  // not selected
  EXPECT_FLOAT_EQ(g->opacity, 1.0f);    // a group has no opacity of its own
  ParamValue v = 0;
  ASSERT_TRUE(root.GetParam("styles.general.opacity", v));
  EXPECT_EQ(v, 30);
  EXPECT_FALSE(root.GetParam("styles.general.nosuchkey", v));
}

// CopyTo drops the target's own children and builds new ones, so the copy has no shared pointers.
// IsEqual agrees in both directions and fails on any changed child, on a changed order or on a
// missing child.
TEST_F(GroupTree, CopyToMakesAnEqualTree) {
  LxGroup g;
  g.objname = "outer";
  g.blend = Blend::kClipping;
  Add(g, {0, 0, 10, 10}, 0xFF112233, 3)->objname = "a";
  LxGroup* inner = AddGroup(g);
  Add(*inner, {5, 5, 8, 8}, 0xFF445566);
  LxGroup copy;
  AddGroup(copy);  // replaced, not kept
  g.CopyTo(copy);
  EXPECT_TRUE(g.IsEqual(copy));
  EXPECT_TRUE(copy.IsEqual(g));
  ASSERT_EQ(copy.objs.size(), 2u);
  EXPECT_NE(copy.objs[0].get(), g.objs[0].get());
  static_cast<TestLeaf*>(static_cast<LxGroup*>(copy.objs[1].get())->objs[0].get())->color = 0;
  EXPECT_FALSE(g.IsEqual(copy));  // children compare pairwise
  g.CopyTo(copy);
  std::swap(copy.objs[0], copy.objs[1]);
  EXPECT_FALSE(g.IsEqual(copy));
  copy.objs.pop_back();
  EXPECT_FALSE(g.IsEqual(copy));
}

// Transform sets the group's matrix and right-multiplies each child's. TransformSel
// right-multiplies only the selected children by its second matrix and leaves the group's matrix
// as it was.
TEST_F(GroupTree, TransformsReachChildrenAndValidityIsTheChildren) {
  LxGroup g;
  TestLeaf* a = Add(g, {0, 0, 2, 2});
  TestLeaf* b = Add(g, {0, 0, 2, 2});
  const Matrix4 ta = a->transform;
  g.Transform(Matrix4::Translation(3, 4));
  EXPECT_EQ(g.transform, Matrix4::Translation(3, 4));
  EXPECT_EQ(a->transform, ta * Matrix4::Translation(3, 4));
  b->selected = 1;
  g.TransformSel(Matrix4(), Matrix4::Translation(1, 0));  // only the selected child
  EXPECT_EQ(a->transform, ta * Matrix4::Translation(3, 4));
  EXPECT_EQ(b->transform, ta * Matrix4::Translation(3, 4) * Matrix4::Translation(1, 0));
  EXPECT_EQ(g.transform, Matrix4::Translation(3, 4));

  UpdateAt(g);
  EXPECT_TRUE(g.IsValid());
  // InvalidateSel clears only the selected child. One invalid child makes the group invalid, and a
  // group without children counts as valid.
  g.InvalidateSel();
  EXPECT_EQ(a->valid, 1);
  EXPECT_EQ(b->valid, 0);
  EXPECT_FALSE(g.IsValid());
  EXPECT_TRUE(LxGroup().IsValid());
}

// The unselected child at 100..110 is ignored. The selected rectangles 0..10 and 5..30 meet in
// 5..10 because the second is in mode 2.
TEST_F(GroupTree, GetSelRectAccumulatesSelectedChildren) {
  LxGroup g;
  Add(g, {0, 0, 10, 10})->selected = 1;
  Add(g, {100, 100, 110, 110});
  Add(g, {5, 5, 30, 30}, 0xFFFFFFFF, 2)->selected = 1;
  UpdateAt(g);
  EXPECT_EQ(g.GetSelRect(), (IRect{5, 5, 10, 10}));  // by composition mode
  g.type = kKindRoot;
  EXPECT_EQ(g.GetSelRect(), (IRect{0, 0, 30, 30}));  // the document root: plain union
}

// The style shape is the first leaf; the group child at index 0 is skipped. ApplyStyle copies the
// reflection and gloss only into selected children.
TEST_F(GroupTree, ApplyStyleAndStyleShape) {
  LxGroup g;
  LxGroup* inner = AddGroup(g);
  TestLeaf* a = Add(g, {0, 0, 1, 1});
  TestLeaf* b = Add(g, {0, 0, 1, 1});
  EXPECT_EQ(g.GetStyleShape(), a);
  EXPECT_EQ(inner->GetStyleShape(), nullptr);
  TestLeaf src;
  src.reflect.enable = 1;
  src.glitter.rotate = 45;
  b->selected = 1;
  g.ApplyStyle(src);
  EXPECT_EQ(b->reflect.enable, 1);
  EXPECT_EQ(b->glitter.rotate, 45);
  EXPECT_EQ(a->reflect.enable, 0);
}

// The full list starts with the group's own gloss colour and then each child's in order. The
// selected-only list leaves out the group's own colour and the unselected a.
TEST_F(GroupTree, CollectColorsGivesTheGlossColours) {
  LxGroup g;
  TestLeaf* a = Add(g, {0, 0, 1, 1});
  TestLeaf* b = Add(g, {0, 0, 1, 1});
  b->selected = 1;
  ColorRefs all, sel;
  g.CollectColors(all, false);
  g.CollectColors(sel, true);
  EXPECT_EQ(all, (ColorRefs{&g.glitter.color, &a->glitter.color, &b->glitter.color}));
  EXPECT_EQ(sel, (ColorRefs{&b->glitter.color}));
}

// In these cases a base is found only where exactly one shape is not in mode 3 and a mode-3 shape
// follows it. The index returned is that shape's position. Texts do not count as mode-3 shapes.
TEST_F(GroupTree, FindClipBase) {
  struct Case {
    std::vector<int> modes;  // shapes in these modes; -1: a text in mode 3
    bool found;
    int index;
  } cases[] = {
      {{}, false, 0},         {{0, 3}, true, 0},     {{3, 0, 3}, true, 1}, {{0}, false, 0},
      {{0, 0, 3}, false, 0},  {{0, 3, 4}, false, 0}, {{0, -1}, false, 0},  {{3, 3}, false, 0},
  };
  for (const Case& c : cases) {
    LxGroup g;
    for (int m : c.modes) {
      TestLeaf* t = Add(g, {0, 0, 1, 1}, 0xFFFFFFFF, m < 0 ? 3 : m);
      if (m < 0) t->type = kKindText;
    }
    // -7 is an index no case expects, so a found base must overwrite it.
    int index = -7;
    EXPECT_EQ(g.FindClipBase(index), c.found) << ::testing::PrintToString(c.modes);
    if (c.found) {
      EXPECT_EQ(index, c.index);
    }
  }
  LxGroup outer;  // a group child is not a shape
  AddGroup(outer);
  Add(outer, {0, 0, 1, 1}, 0xFFFFFFFF, 3);
  int index = 0;
  EXPECT_FALSE(outer.FindClipBase(index));
}

// The full form writes each object's kind and opacity. A group then adds "bs:[...]" with one brace
// pair per child, nesting for inner groups. Describing a group with no children raises one report
// of the failed check.
TEST_F(GroupTree, Describe) {
  LxGroup g;
  Add(g, {0, 0, 1, 1});
  LxGroup* inner = AddGroup(g);
  Add(*inner, {0, 0, 1, 1})->opacity = 0.5f;
  std::string full;
  g.Describe(full, true);
  EXPECT_EQ(full, "tp:-1,op:1.00,bs:[{tp:1,op:1.00,},{tp:-1,op:1.00,bs:[{tp:1,op:0.50,}]}]");
  std::string brief;
  g.Describe(brief, false);
  EXPECT_EQ(brief, "");  // the leaves here have no short form

  ReportCapture reports;
  LxGroup empty;
  std::string t;
  empty.Describe(t, true);
  ASSERT_EQ(reports.Count(), 1);
  EXPECT_EQ(reports.FailedLine(), "objs.size() > 0");
}

}  // namespace
