// The base of the owner-drawn controls: notifications, capture and drag bookkeeping,
// auto-repeat on the virtual clock, disabling, the hooks and the forced look.
#include "ui/controls/ControlTestUtil.h"
#include "ui/controls/drawn/BaseButton.h"

namespace ctl_test {
namespace {

using ui::BaseButton;

// A control that counts its paints and lets a test choose what its hooks return.
class Probe : public BaseButton {
 public:
  int paints = 0;
  int ret = 0;
  std::vector<IPoint> drags;

 protected:
  void Draw(SImage& dc, const IRect&) override {
    paints++;
    dc.Fill(LookPressed() ? RGB_MAKE(0, 0, 0) : LookHover() ? RGB_MAKE(255, 0, 0) : RGB_MAKE(0, 0, 255));
  }
  int OnPress(unsigned, int, int) override { return ret; }
  int OnDrag(int dx, int dy) override {
    drags.push_back({dx, dy});
    return ret;
  }
};

class BaseButtonTest : public ControlTest {
 protected:
  // A 100 x 30 control, number 7, at (50, 50) of the main window.
  void Make(Probe& b) {
    ASSERT_TRUE(b.Create(&main, {50, 50, 150, 80}, 7));
    hl.Settle();
    main.got.clear();
  }
};

TEST_F(BaseButtonTest, MouseActionsPostTheirNotifications) {
  struct Step {
    char what;  // m move, o move out of the control, d left press, u left release,
                // r right press
    int x, y;   // client pixels of the control
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::string log;
    int hover, pressed, captured;
  };
  const std::string d53 = std::to_string(PackDelta(5, 3)), dm20 = std::to_string(PackDelta(-20, 0));
  // Out is (300, 200) on the main window: 240, 140 from (60, 60).
  const std::string dout = std::to_string(PackDelta(240, 140));
  const Case cases[] = {
      {"press", {{'d', 10, 10}}, "3:7:0 1:7:0", 0, 1, 1},
      {"move", {{'m', 10, 10}, {'m', 12, 10}}, "4:7:0 4:7:0", 1, 0, 0},
      {"drag", {{'m', 10, 10}, {'d', 10, 10}, {'m', 15, 13}}, "4:7:0 3:7:0 1:7:0 4:7:0 3:7:" + d53, 1, 1, 1},
      {"drag without movement", {{'m', 10, 10}, {'d', 10, 10}, {'m', 10, 10}},
       "4:7:0 3:7:0 1:7:0 4:7:0 3:7:0", 1, 1, 1},
      {"drag outside", {{'d', 10, 10}, {'m', -10, 10}}, "3:7:0 1:7:0 4:7:0 3:7:" + dm20, 1, 1, 1},
      {"release", {{'d', 10, 10}, {'u', 10, 10}}, "3:7:0 1:7:0 5:7:0", 0, 0, 0},
      {"release outside", {{'d', 10, 10}, {'u', -10, 10}}, "3:7:0 1:7:0 5:7:0", 0, 0, 0},
      {"double click", {{'d', 10, 10}, {'u', 10, 10}, {'d', 10, 10}, {'u', 10, 10}},
       "3:7:0 1:7:0 5:7:0 2:7:0", 0, 0, 0},
      {"right press", {{'r', 10, 10}}, "25:7:0", 0, 0, 0},
      {"leave", {{'m', 10, 10}, {'o', 0, 0}}, "4:7:0", 0, 0, 0},
      // Held, the control keeps the moves outside: the leave ends the pressed look.
      {"leave while held", {{'m', 10, 10}, {'d', 10, 10}, {'o', 0, 0}},
       "4:7:0 3:7:0 1:7:0 4:7:0 3:7:" + dout, 1, 0, 1},
  };
  for (const Case& c : cases) {
    Probe b;
    Make(b);
    hl.Advance(1000);  // no double click with the previous case
    for (const Step& s : c.steps) {
      const IPoint p = At(b, s.x, s.y);
      if (s.what == 'm') hl.MouseMove(p);
      if (s.what == 'o') hl.MouseMove({300, 200});
      if (s.what == 'd') hl.MouseDown(p, mod::kLeftButton);
      if (s.what == 'u') hl.MouseUp(p);
      if (s.what == 'r') hl.Mouse(MouseKind::kRightDown, p, mod::kRightButton);
    }
    hl.Settle();
    EXPECT_EQ(main.Log(), c.log) << c.name;
    EXPECT_EQ(b.hover, c.hover) << c.name;
    EXPECT_EQ(b.pressed, c.pressed) << c.name;
    EXPECT_EQ(b.captured, c.captured) << c.name;
    EXPECT_EQ(b.HasCapture(), c.captured == 1) << c.name;
    hl.MouseUp({390, 290});
    hl.MouseMove({390, 290});
  }
}

TEST_F(BaseButtonTest, DisabledControlPostsNothing) {
  Probe b;
  Make(b);
  b.autorepeat = 1;
  b.SetEnabled(0);
  const IPoint p = At(b, 10, 10);
  hl.MouseMove(p);
  hl.MouseDown(p);
  hl.MouseMove(At(b, 20, 12), mod::kLeftButton);
  hl.MouseUp(At(b, 20, 12));
  hl.Mouse(MouseKind::kRightDown, p);
  hl.Advance(2000);
  EXPECT_EQ(main.Log(), "");
  EXPECT_EQ(b.hover + b.pressed + b.captured, 0);
  EXPECT_FALSE(b.HasCapture());

  // Disabling while held lets go of the capture and of the repetition.
  b.SetEnabled(1);
  hl.MouseDown(p);
  ASSERT_TRUE(b.HasCapture());
  b.SetEnabled(0);
  EXPECT_FALSE(b.HasCapture());
  EXPECT_EQ(b.captured, 0);
  EXPECT_EQ(b.rtimer, 0);
  main.got.clear();
  hl.Advance(3000);
  EXPECT_EQ(main.Log(), "");
}

TEST_F(BaseButtonTest, AutoRepeatRunsFromTheEleventhTickAndStops) {
  enum End { kRelease, kLeave, kNone };
  struct Case {
    End end;
    int held_ms;  // before the end
    int presses;  // U+1 counted at the end and a while after
  };
  const Case cases[] = {
      {kRelease, 1000, 1},   // ticks 1..10 repeat nothing
      {kRelease, 1100, 2},   // tick 11
      {kRelease, 1500, 6},   // ticks 11..15
      {kLeave, 1300, 4},
      {kNone, 9900, 90},     // the press and ticks 11..99
      {kNone, 20000, 90},    // stopped by itself after tick 100
  };
  for (const Case& c : cases) {
    Probe b;
    Make(b);
    b.autorepeat = 1;
    hl.Advance(1000);
    const IPoint p = At(b, 10, 10);
    hl.MouseMove(p);
    hl.MouseDown(p, mod::kLeftButton);
    EXPECT_EQ(main.Count(msg::kUPress), 1);
    hl.Advance(c.held_ms);
    if (c.end == kRelease) hl.MouseUp(p);
    if (c.end == kLeave) hl.MouseMove({300, 200}, mod::kLeftButton);
    hl.Advance(3000);
    EXPECT_EQ(main.Count(msg::kUPress), c.presses) << c.held_ms;
    EXPECT_EQ(b.rtimer, 0) << c.held_ms;
    for (const Message& m : main.got) EXPECT_EQ(m.a, 7);
    hl.MouseUp({390, 290});
    main.got.clear();
  }
}

TEST_F(BaseButtonTest, PressedFractionsClampToTheClientArea) {
  Probe b;
  Make(b);
  hl.MouseDown(At(b, 99, 29));  // the last column and row
  EXPECT_FLOAT_EQ(b.fx, 1.0f);
  EXPECT_FLOAT_EQ(b.fy, 1.0f);
  hl.MouseMove(At(b, -30, 15), mod::kLeftButton);  // dragged outside to the left
  EXPECT_FLOAT_EQ(b.fx, 0.0f);
  EXPECT_FLOAT_EQ(b.fy, 15.0f / 29.0f);
  hl.MouseMove(At(b, 33, 400), mod::kLeftButton);
  EXPECT_FLOAT_EQ(b.fx, 33.0f / 99.0f);
  EXPECT_FLOAT_EQ(b.fy, 1.0f);
  // OnDrag hears the moves in desktop pixels, and only real ones.
  hl.MouseMove(At(b, 33, 400), mod::kLeftButton);
  ASSERT_EQ(b.drags.size(), 2u);
  EXPECT_EQ(b.drags[0].x, -129);
  EXPECT_EQ(b.drags[1].y, 385);
}

TEST_F(BaseButtonTest, HooksReturningNonZeroRepaintAtOnce) {
  for (int ret : {0, 1}) {
    Probe b;
    Make(b);
    b.ret = ret;
    const int before = b.paints;
    hl.MouseDown(At(b, 5, 5));
    EXPECT_EQ(b.paints - before, ret) << ret;
    hl.MouseUp(At(b, 5, 5));
  }
}

TEST_F(BaseButtonTest, ValueChangesArePassedOnAndForcedLooksPainted) {
  Probe b;
  Make(b);
  const int before = b.paints;
  ws.Post(&b, Message{msg::kUValueChange, 0, 0});
  hl.Settle();
  EXPECT_EQ(main.Log(), "19:7:0");
  EXPECT_EQ(b.paints, before + 1);

  EXPECT_EQ(Rgb(b.Backing(), 5, 5), RGB_MAKE(0, 0, 255));
  b.SetForcedLook(1);
  EXPECT_EQ(Rgb(b.Backing(), 5, 5), RGB_MAKE(0, 0, 0));
  hl.MouseMove(At(b, 5, 5));  // the real hover does not show through a forced look
  b.SetForcedLook(0);
  EXPECT_EQ(Rgb(b.Backing(), 5, 5), RGB_MAKE(0, 0, 255));
  b.SetForcedLook(-1);
  EXPECT_EQ(Rgb(b.Backing(), 5, 5), RGB_MAKE(255, 0, 0));
}

}  // namespace
}  // namespace ctl_test
