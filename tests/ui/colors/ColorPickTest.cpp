// The colour picker: reading its fields, its sliders and grids changing the colour
// live, Ok, Cancel and losing the activation.
#include "raster/ColorConv.h"
#include "ui/colors/ColorButtonPress.h"
#include "ui/colors/ColorPick.h"
#include "ui/controls/ControlTestUtil.h"
#include "ui/controls/drawn/ColorBtn2.h"

namespace ctl_test {
namespace {

using namespace ui;

TEST(ColorPickFields, TextsReadAsTheyShould) {
  const struct {
    bool hex;
    const char* text;
    uint32_t value;
  } cases[] = {
      {true, "F80", 0xF08000},    {true, "7", 0x070707},       {true, "", 0x000000},
      {true, "#12ab3C", 0x12AB3C}, {true, "zz1x2y3", 0x102030}, {true, "1FF", 0x10F0F0},
      {true, "FF", 0xFFFFFF},     {true, "123456789", 0x456789},
      {false, "RGB(300, 20)", 0xFF1400}, {false, "", 0}, {false, "1 2 3 4", 0x010203},
      {false, "rgb(10,20,30)", 0x0A141E}, {false, "99999999999999", 0xFF0000},
  };
  for (const auto& c : cases) {
    uint32_t v = 1;
    const HslColor got = c.hex ? ColorPick::ParseHex(c.text, v) : ColorPick::ParseRgb(c.text, v);
    EXPECT_EQ(v, c.value) << c.text;
    EXPECT_EQ(ColorPick::HexText(got), [&] {
      char buf[16];
      std::snprintf(buf, sizeof buf, "#%06X", c.value);
      return std::string(buf);
    }()) << c.text;
  }
  // The lightness thumb: 120 at the right end, 0 and 240 in the middle.
  EXPECT_FLOAT_EQ(ColorPick::LitPos(120), 1.0f);
  EXPECT_FLOAT_EQ(ColorPick::LitPos(0), 0.5f);
  EXPECT_FLOAT_EQ(ColorPick::LitPos(240), 0.5f);
  EXPECT_FLOAT_EQ(ColorPick::LitFromPos(1.0f), 120.0f);
}

class ColorPickTest : public ControlTest {
 protected:
  // The fonts, and the data folder the gradient editor reads its presets from.
  static void SetUpTestSuite() { LoadFonts(); }
  void SetUp() override {
    main.Move(IRect{0, 0, 800, 600});
    ASSERT_TRUE(btn.Create(&main, {40, 40, 140, 62}, 77));
    hl.Settle();
  }
  int Changes() const {
    int n = 0;
    for (const auto& m : main.got) n += m.what == msg::kUValueChange && m.a == 77;
    return n;
  }
  ColorBtn2 btn;
  HslColor colour{160, 240, 120};
  ColorPick pick;
};

TEST_F(ColorPickTest, OpensUnderItsOwnerFilledFromTheColour) {
  ASSERT_TRUE(pick.Create(&colour, &btn));
  hl.Settle();
  EXPECT_EQ(pick.Rect().left, btn.DesktopRect().left);
  EXPECT_EQ(pick.Rect().top, btn.DesktopRect().bottom - 1);
  EXPECT_EQ(pick.Width(), 219);
  EXPECT_EQ(pick.Height(), 291);
  EXPECT_EQ(pick.grid2.Rect(), (IRect{10, 10, 32, 142}));
  EXPECT_EQ(pick.grid1.Rect(), (IRect{37, 10, 209, 142}));
  EXPECT_EQ(pick.bt2.Rect(), (IRect{55, 256, 130, 281}));
  EXPECT_EQ(pick.bt1.Rect(), (IRect{135, 256, 210, 281}));
  EXPECT_EQ(pick.edit1.GetValueText(), ColorPick::RgbText(colour));
  EXPECT_EQ(pick.edit2.GetValueText(), ColorPick::HexText(colour));
  EXPECT_EQ(pick.stat.Text(), "Hue:67 Saturation:100 Lightness:50");
  EXPECT_FLOAT_EQ(pick.lit.pos, 1.0f);
  EXPECT_TRUE(pick.bt2.HasFocus());
  EXPECT_EQ(Changes(), 0) << "the first filling tells nobody";
}

TEST_F(ColorPickTest, EveryChangeIsLiveAndCancelPutsItBack) {
  const HslColor start = colour;
  ASSERT_TRUE(pick.Create(&colour, &btn));
  hl.Settle();
  // A palette cell.
  hl.Click(pick.grid1.ToDesktop(IPoint{5, 5}));
  EXPECT_EQ(colour, pick.grid1.Cell(0, 0));
  EXPECT_EQ(Changes(), 1);
  // The hue slider at its right end.
  hl.Click(pick.hue.ToDesktop(IPoint{pick.hue.Width() - 1, 5}));
  EXPECT_FLOAT_EQ(colour.hue, 239.0f);
  // A hex text, read by the timer; the RGB field follows with the typed value.
  pick.edit2.SetFocus();
  pick.edit2.SetValueText("F80");
  hl.Advance(ColorPick::kTimerMs);
  EXPECT_EQ(ColorPick::HexText(colour), "#F08000");
  EXPECT_EQ(pick.edit1.GetValueText(), "RGB(240,128,0)");
  EXPECT_EQ(pick.edit2.GetValueText(), "F80") << "the field being typed in keeps its text";
  hl.Click(HeadlessBackend::Center(&pick.bt1));  // Cancel
  EXPECT_FALSE(pick.IsOpen());
  EXPECT_EQ(colour, start);
}

TEST_F(ColorPickTest, OkAndLosingTheActivationKeepTheColour) {
  ASSERT_TRUE(pick.Create(&colour, &btn));
  hl.Settle();
  hl.Click(pick.grid1.ToDesktop(IPoint{5, 30}));
  const HslColor chosen = colour;
  hl.Click(HeadlessBackend::Center(&pick.bt2));  // Ok
  EXPECT_FALSE(pick.IsOpen());
  EXPECT_EQ(colour, chosen);
  ASSERT_TRUE(pick.Create(&colour, &btn));
  hl.Settle();
  hl.Click(pick.grid1.ToDesktop(IPoint{100, 100}));
  const HslColor second = colour;
  hl.Click(IPoint{600, 500});  // elsewhere: the popup closes
  EXPECT_FALSE(pick.IsOpen());
  EXPECT_EQ(colour, second);
}

}  // namespace
}  // namespace ctl_test

namespace ctl_test {
namespace {

TEST_F(ColorPickTest, AsDrawn) {
  LoadFonts();
  ASSERT_TRUE(pick.Create(&colour, &btn));
  hl.Settle();
  SImage shot;
  ASSERT_TRUE(shot.Create(pick.Width(), pick.Height(), 0));
  ws.Surface().Copy(shot, IPoint{-pick.Rect().left, -pick.Rect().top});
  EXPECT_TRUE(GoldenImage::Matches(shot, Fixture("golden/ui/color-picker.png"), GoldenTolerance{8, 60}));
}

}  // namespace
}  // namespace ctl_test

namespace ctl_test {
namespace {

TEST_F(ColorPickTest, APressOpensTheButtonsPickerOrTheGradientEditor) {
  // Colour mode: the button's own picker, kept for the next press.
  ASSERT_TRUE(ColorButtonPress::Open(btn));
  hl.Settle();
  auto* pick = dynamic_cast<ColorPick*>(btn.picker.get());
  ASSERT_NE(pick, nullptr);
  EXPECT_TRUE(pick->IsOpen());
  EXPECT_EQ(pick->Colour(), &btn.color);
  hl.Click(pick->grid1.ToDesktop(IPoint{5, 5}));
  EXPECT_EQ(btn.color, pick->grid1.Cell(0, 0));
  hl.Click(HeadlessBackend::Center(&pick->bt2));
  ASSERT_TRUE(ColorButtonPress::Open(btn));
  EXPECT_EQ(btn.picker.get(), pick);
  pick->ClosePicker();
  // Gradient mode with two stops of each kind: the gradient editor, modally.
  Gradient g;
  g.AddStop(0, 1, HslColor{0, 0, 0});
  g.AddStop(1, 1, HslColor{0, 0, 240});
  btn.SetGradient(g);
  btn.SetGradientMode(1);
  bool ran = false;
  hl.Then([&] {
    ran = true;
    hl.Key(key::kEscape);
  });
  ASSERT_TRUE(ColorButtonPress::Open(btn));
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace ctl_test
