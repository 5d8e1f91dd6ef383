// The labelled slider and the vertical scroll control.
#include "ui/controls/ControlTestUtil.h"
#include "ui/controls/drawn/Slider2.h"
#include "ui/controls/drawn/VScrollCtrl.h"

namespace ctl_test {
namespace {

using ui::Slider2;
using ui::VScrollCtrl;

TEST(Slider2Step, FollowsHowManyValuesShareAPixel) {
  struct Case {
    int w, lo, hi, step;
  };
  const Case cases[] = {
      {111, 0, 100, 1},  // 101 pixels for 100 values
      {110, 0, 100, 1},  // exactly one pixel each
      {60, 0, 100, 2},   // 100 / 50 = 2: not above 2
      {59, 0, 100, 5},   // 100 / 49
      {30, 0, 100, 5},   // 100 / 20 = 5: not above 5
      {29, 0, 100, 10},
      {60, -50, 50, 2},  // the range counts, not the ends
  };
  for (const Case& c : cases)
    EXPECT_EQ(Slider2::StepFor(c.w, c.lo, c.hi), c.step) << c.w << " " << c.lo << ".." << c.hi;
}

class SliderTest : public ControlTest {
 protected:
  void Make(Slider2& s, int w, int lo = 0, int hi = 100) {
    ASSERT_TRUE(s.Create("Size: %d", lo, hi, "", {20, 20, 20 + w, 50}, &main, 9));
    hl.Settle();
    main.got.clear();
  }
};

TEST_F(SliderTest, DraggingSetsThePositionAndNotifiesTheOwner) {
  Slider2 s;
  Make(s, 60);  // step 2, 50 pixels of track
  ASSERT_EQ(s.step, 2);
  struct Case {
    int x;      // client pixel
    int value;
  };
  // position = (min(max(x, 5), w - 5) - 5) * 100 / (50 * 2)
  const Case cases[] = {{30, 50}, {5, 0}, {-40, 0}, {6, 2}, {54, 98}, {55, 100}, {300, 100}, {18, 26}};
  hl.MouseDown(At(s, 30, 10), mod::kLeftButton);
  EXPECT_TRUE(s.HasFocus());
  EXPECT_EQ(s.GetValue(), 0);  // a press alone sets nothing
  for (const Case& c : cases) {
    main.got.clear();
    hl.MouseMove(At(s, c.x, 10), mod::kLeftButton);
    EXPECT_EQ(s.GetValue(), c.value) << c.x;
    EXPECT_EQ(main.Log(), "cmd:9:0 1:9:0") << c.x;
  }
  hl.MouseUp(At(s, 18, 10));
  main.got.clear();
  hl.MouseMove(At(s, 40, 10));  // no button held
  EXPECT_EQ(s.GetValue(), 26);
  EXPECT_EQ(main.Log(), "");
  EXPECT_EQ(s.Caption(), "Size: 26");
  s.format = "Opacity Stop: %d%%";
  EXPECT_EQ(s.Caption(), "Opacity Stop: 26%");

  // A notify window takes the notifications instead of the parent.
  Parent other;
  CreateParams p;
  p.kind = WindowKind::kTool;
  p.rect = {300, 200, 350, 250};
  ASSERT_TRUE(other.Create(p));
  s.notify = &other;
  hl.MouseDown(At(s, 30, 10), mod::kLeftButton);
  hl.MouseMove(At(s, 31, 10), mod::kLeftButton);
  hl.MouseUp(At(s, 31, 10));
  EXPECT_EQ(main.Log(), "");
  EXPECT_EQ(other.Log(), "cmd:9:0 1:9:0");
}

TEST_F(SliderTest, KeysAndTypedDigitsChangeTheValueQuietly) {
  Slider2 s;
  Make(s, 111);  // step 1
  s.SetFocus();
  struct Step {
    int wait_ms;
    int key;    // a key:: code or a digit
    int value;  // after it
  };
  const Step steps[] = {
      {0, key::kLeft, 0},       // not below 0
      {0, key::kRight, 1},
      {0, '1', 1},
      {1500, '5', 15},          // within two seconds: 15
      {3000, '5', 5},           // after a pause: a new number
      {0, '0', 50},
      {2000, '0', 0},           // 500 would pass the maximum: a new number 0
      {100, '7', 7},
      {0, key::kRight, 8},
  };
  for (const Step& st : steps) {
    hl.Advance(st.wait_ms);
    hl.Key(st.key);
    EXPECT_EQ(s.GetValue(), st.value) << st.key << " after " << st.wait_ms;
  }
  s.SetValue(100);
  hl.Key(key::kRight);
  EXPECT_EQ(s.GetValue(), 100);  // not above the maximum
  EXPECT_EQ(main.Log(), "");
}

TEST_F(SliderTest, TypedNumbersBelowTheMinimumWaitForMoreDigits) {
  Slider2 s;
  ASSERT_TRUE(s.Create("%d", 20, 300, "", {20, 20, 331, 50}, &main, 9));
  s.SetFocus();
  s.SetValue(100);
  hl.Key('3');  // below 20: the value stays
  EXPECT_EQ(s.GetValue(), 100);
  hl.Key('4');
  EXPECT_EQ(s.GetValue(), 34);
  hl.Key('5');  // 345 passes 300: a new number 5, below the minimum
  EXPECT_EQ(s.GetValue(), 34);
  hl.Key('0');
  EXPECT_EQ(s.GetValue(), 50);
}

TEST_F(SliderTest, ThumbAndColoursFollowValueAndState) {
  LoadFonts();
  Slider2 s;
  Make(s, 111);
  const SImage& img = s.Backing();
  const int h = 30;
  const uint32_t text = GetSysColor(SysColor::kButtonText), grey = GetSysColor(SysColor::kGrayText);
  // The thumb's apex at (g + 5, h - 6) with g = (w - 11) * value / range.
  for (int v : {0, 40, 100}) {
    s.SetValue(v);
    hl.Settle();
    EXPECT_EQ(Rgb(img, v + 5, h - 6), text) << v;
    EXPECT_EQ(Rgb(img, v + 5, h - 1), text) << v;
  }
  EXPECT_EQ(Rgb(img, 5, h - 9), text);  // the track's left end
  EXPECT_EQ(Rgb(img, 50, h - 7), text);
  // Some caption ink lies above the track, left of the middle.
  int ink = 0;
  for (int y = 0; y < h - 8; y++)
    for (int x = 7; x < 55; x++) ink += Rgb(img, x, y) != GetSysColor(SysColor::kButtonFace);
  EXPECT_GT(ink, 20);

  s.Enable(false);
  hl.Settle();
  EXPECT_EQ(Rgb(img, 105, h - 6), grey);
  EXPECT_EQ(Rgb(img, 50, h - 7), grey);   // dotted: every other pixel
  EXPECT_EQ(Rgb(img, 51, h - 7), GetSysColor(SysColor::kButtonFace));
}

class ScrollTest : public ControlTest {
 protected:
  // 16 x 116: arrows at 0..16 and 100..116, the track 16..100.
  void SetUp() override {
    ASSERT_TRUE(sc.Create(&main, {200, 20, 216, 136}, 40));
    sc.step = 0.25f;
    hl.Settle();
    main.got.clear();
  }
  VScrollCtrl sc;
};

TEST_F(ScrollTest, ArrowsStepAndThumbDragsSetThePosition) {
  ASSERT_EQ(sc.FindChild(1002), &sc.up);
  ASSERT_EQ(sc.FindChild(1003), &sc.down);
  ASSERT_EQ(sc.FindChild(1001), &sc.slider);
  EXPECT_EQ(sc.up.Rect(), (IRect{0, 0, 16, 16}));
  EXPECT_EQ(sc.down.Rect(), (IRect{0, 100, 16, 116}));
  EXPECT_EQ(sc.slider.Rect(), (IRect{0, 16, 16, 100}));

  hl.Click(At(sc.down, 8, 8));
  EXPECT_FLOAT_EQ(sc.GetPos(), 0.25f);
  EXPECT_FLOAT_EQ(sc.slider.pos, 0.25f);
  EXPECT_EQ(main.Log(), "6:40:0");
  for (int i = 0; i < 5; i++) {
    hl.Advance(600);
    hl.Click(At(sc.down, 8, 8));
  }
  EXPECT_FLOAT_EQ(sc.GetPos(), 1.0f);
  EXPECT_EQ(main.Count(msg::kUScroll), 4);  // clamped: no change, no notice
  hl.Advance(600);
  hl.Click(At(sc.up, 8, 8));
  EXPECT_FLOAT_EQ(sc.GetPos(), 0.75f);

  // Held, the arrow repeats: at 1.1 s the first repetition.
  hl.Advance(600);
  hl.MouseDown(At(sc.up, 8, 8), mod::kLeftButton);
  hl.Advance(1100);
  hl.MouseUp(At(sc.up, 8, 8));
  EXPECT_FLOAT_EQ(sc.GetPos(), 0.25f);

  // The thumb follows the drag's fraction of the track.
  main.got.clear();
  hl.MouseDown(At(sc.slider, 8, 0), mod::kLeftButton);
  hl.MouseMove(At(sc.slider, 8, 83 * 3 / 5), mod::kLeftButton);
  EXPECT_FLOAT_EQ(sc.GetPos(), 49.0f / 83.0f);
  hl.MouseMove(At(sc.slider, 8, 500), mod::kLeftButton);
  hl.MouseUp(At(sc.slider, 8, 500));
  EXPECT_FLOAT_EQ(sc.GetPos(), 1.0f);
  EXPECT_EQ(main.Log(), "6:40:0 6:40:0 6:40:0");

  // A notify window takes the notices; SetPos tells nobody.
  sc.SetPos(0.5f);
  hl.Settle();
  EXPECT_EQ(main.Count(msg::kUScroll), 3);
  EXPECT_FLOAT_EQ(sc.slider.pos, 0.5f);
  const IRect thumb = sc.slider.Thumb();
  EXPECT_EQ(thumb, (IRect{0, 34, 16, 50}));  // a 16-pixel square at the middle
}

}  // namespace
}  // namespace ctl_test
