// Aligning and spacing the selection by the boxes of its geometry.
#include <gtest/gtest.h>

#include "fonts/FtLib.h"
#include "scene/Arrange.h"
#include "scene/LxScene.h"
#include "scene/ShapeFixtures.h"

namespace {

class ArrangeTest : public ::testing::Test {
 protected:
  void SetUp() override { FtLib::EnsureLibrary(); }
  // A square of side `side` centred at (cx, cy), selected or not.
  LxShape* Add(float side, float cx, float cy, bool selected = true) {
    doc.objs.push_back(SquareShape(side, cx, cy));
    doc.objs.back()->SetSel(selected ? 1 : 0);
    doc.selected = 1;
    return static_cast<LxShape*>(doc.objs.back().get());
  }
  IRect Box(size_t i) {
    for (const Arrange::Box& b : Arrange::Boxes(doc, doc.objs[i]->selected != 0))
      if (b.obj == doc.objs[i].get()) return b.r;
    return IRect{};
  }
  LxScene doc;
};

TEST_F(ArrangeTest, EachEdgeAndCentreOfTheCommonBox) {
  const struct {
    Arrange::Edge e;
    int expect[3];  // the boxes' left (across) or top (down) after aligning
    bool across;
  } cases[] = {
      {Arrange::Edge::kLeft, {-20, -20, -20}, true},      {Arrange::Edge::kRight, {100, 80, 60}, true},
      {Arrange::Edge::kHCenter, {40, 30, 20}, true},      {Arrange::Edge::kTop, {-10, -10, -10}, false},
      {Arrange::Edge::kBottom, {70, 50, 30}, false},      {Arrange::Edge::kVCenter, {30, 20, 10}, false},
  };
  for (const auto& c : cases) {
    doc.objs.clear();
    // Boxes [-20,20]x[-10,30], [40,100]x[50,110] and [60,140]x[30,110]: their common
    // box is [-20,140]x[-10,110].
    Add(40, 0, 10);
    Add(60, 70, 80);
    Add(80, 100, 70);
    ASSERT_TRUE(Arrange::Align(doc, c.e));
    for (size_t i = 0; i < 3; i++) {
      const IRect b = Box(i);
      EXPECT_EQ(c.across ? b.left : b.top, c.expect[i]) << static_cast<int>(c.e) << " box " << i;
    }
    // Again: nothing moves.
    EXPECT_FALSE(Arrange::Align(doc, c.e));
  }
}

TEST_F(ArrangeTest, OneObjectAlignsToTheCanvasAndUnselectedOnesStay) {
  doc.fixed = 1;
  doc.cwidth = 400;
  doc.cheight = 300;
  Add(40, 10, 10);
  Add(40, 100, 100, false);
  ASSERT_TRUE(Arrange::Align(doc, Arrange::Edge::kLeft));
  EXPECT_EQ(Box(0).left, -200);
  ASSERT_TRUE(Arrange::Align(doc, Arrange::Edge::kBottom));
  EXPECT_EQ(Box(0).bottom, 150);
  EXPECT_EQ(Box(1), (IRect{80, 80, 120, 120}));
}

TEST_F(ArrangeTest, DistributeMakesEqualGapsAndKeepsTheOutermost) {
  // Widths 20, 40, 10, 30 between x = 0 and x = 200: gaps of (200 - 100) / 3.
  Add(20, 10, 0);
  Add(40, 150, 0);
  Add(10, 50, 0);
  Add(30, 185, 0);
  ASSERT_TRUE(Arrange::Distribute(doc, true));
  EXPECT_EQ(Box(0).left, 0);
  EXPECT_EQ(Box(3).left, 170);
  // In order: the 10 wide one (by centre) second, the 40 wide third.
  EXPECT_NEAR(Box(2).left, 53, 1);
  EXPECT_NEAR(Box(1).left, 53 + 10 + 33, 1);
  // Fewer than three: nothing to share.
  doc.objs.resize(2);
  EXPECT_FALSE(Arrange::Distribute(doc, true));
}

TEST_F(ArrangeTest, EffectsDoNotWidenTheBox) {
  LxShape* s = Add(40, 0, 0);
  s->outshad.enable = 1;
  s->outshad.opacity = 1;
  s->outshad.size = 20;
  s->outshad.distance = 30;
  EXPECT_EQ(Box(0), (IRect{-20, -20, 20, 20}));
}

}  // namespace
