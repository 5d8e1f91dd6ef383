// The style editor's gloss field: dragging the four points of the gloss's shape.
#include "ui/controls/ControlTestUtil.h"
#include "ui/styleeditor/GlossBtn.h"

namespace ctl_test {
namespace {

using namespace ui;

class GlossBtnTest : public ControlTest {
 protected:
  // The gloss's outline is made with FreeType.
  static void SetUpTestSuite() { ASSERT_TRUE(FtLib::EnsureLibrary()); }
};

TEST_F(GlossBtnTest, GlossPointsMoveWithinTheirRules) {
  GlossStyle gs;
  GlossBtn b;
  b.gloss = &gs;
  // 124 x 124: the area inside the margin is 100 x 100, 99 pixels for 2000 units.
  ASSERT_TRUE(b.Create(&main, {20, 20, 144, 144}, 77));
  hl.Settle();
  EXPECT_EQ(b.ToClient({-1000, 500, 0}).x, 12);
  const IPoint p0 = b.ToClient(gs.shape[0]);
  // Point 0 takes point 3 along: both at the new height, on their margins.
  hl.MouseDown(At(b, p0.x + 4, p0.y - 5), mod::kLeftButton);
  EXPECT_EQ(b.hold, 0);
  hl.MouseMove(At(b, 60, 12 + 99 / 4), mod::kLeftButton);
  EXPECT_FLOAT_EQ(gs.shape[0].x, -1000);
  EXPECT_FLOAT_EQ(gs.shape[3].x, 1000);
  EXPECT_FLOAT_EQ(gs.shape[0].y, 2000.0f * 24 / 99 - 1000);
  EXPECT_FLOAT_EQ(gs.shape[0].y, gs.shape[3].y);
  hl.MouseMove(At(b, 60, 500), mod::kLeftButton);  // held inside the area
  EXPECT_FLOAT_EQ(gs.shape[3].y, 1000);
  hl.MouseUp(At(b, 60, 500));
  EXPECT_EQ(main.Count(msg::kUValueChange), 2);

  // Point 1 dragged across the segment 2-3: points 1 and 2 change places.
  gs.shape = {{{-1000, 500, 0}, {-500, -500, 0}, {500, -500, 0}, {1000, 500, 0}}};
  b.Invalidate();
  hl.Settle();
  const IPoint p1 = b.ToClient(gs.shape[1]);
  hl.Advance(1000);
  hl.MouseDown(At(b, p1.x, p1.y), mod::kLeftButton);
  ASSERT_EQ(b.hold, 1);
  const IPoint to = b.ToClient({900, 0, 0});
  hl.MouseMove(At(b, to.x, to.y), mod::kLeftButton);
  EXPECT_FALSE(GlossBtn::Cross(gs.shape[0], gs.shape[1], gs.shape[2], gs.shape[3]));
  EXPECT_NEAR(gs.shape[2].x, 900, 11);
  EXPECT_FLOAT_EQ(gs.shape[1].x, 500);
  EXPECT_EQ(b.hold, 2);
  hl.MouseUp(At(b, 0, 0));
  // A press away from every point takes none and moves nothing.
  const auto before = gs.shape;
  hl.Advance(1000);
  hl.MouseDown(At(b, 62, 100), mod::kLeftButton);
  hl.MouseMove(At(b, 70, 90), mod::kLeftButton);
  hl.MouseUp(At(b, 70, 90));
  EXPECT_EQ(b.hold, -1);
  for (int i = 0; i < 4; i++) EXPECT_FLOAT_EQ(gs.shape[i].x, before[i].x);
}

}  // namespace
}  // namespace ctl_test
