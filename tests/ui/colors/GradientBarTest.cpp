// The gradient editor: stops added, moved, deleted and recoloured, the style, "Shift
// Colors", presets, Ok and Cancel.
#include "raster/ColorConv.h"
#include "ui/colors/GradientBar.h"
#include "ui/controls/ControlTestUtil.h"
#include "ui/controls/standard/ListBox.h"
#include "ui/controls/standard/Selector.h"

namespace ctl_test {
namespace {

using namespace ui;

class GradientBarTest : public ControlTest {
 protected:
  static void SetUpTestSuite() { LoadFonts(); }
  void SetUp() override {
    main.Move(IRect{0, 0, 800, 600});
    ASSERT_TRUE(btn.Create(&main, {40, 40, 140, 62}, 77));
    btn.SetGradientMode(1);
    Gradient g;
    g.AddStop(0, 1, HslColor{0, 240, 120});
    g.AddStop(1, 1, HslColor{80, 240, 120});
    g.style = 1;
    btn.SetGradient(g);
    hl.Settle();
  }
  // Runs the editor; step runs inside it, then it ends with Ok (true) or Cancel.
  bool Edit(const std::function<void(GradientBar&)>& step, bool ok = true) {
    GradientBar bar(btn);
    hl.Then([&] {
      step(bar);
      hl.Settle();
      if (ok) hl.Click(HeadlessBackend::Center(bar.Item(GradientBar::IDC_OK)));
      else hl.Key(key::kEscape);
    });
    return bar.Run();
  }
  static IPoint On(const GradSlider& s, float pos) {
    return s.ToDesktop(IPoint{s.MarkerX(pos), s.Height() / 2});
  }
  ColorBtn2 btn;
};

TEST_F(GradientBarTest, StopsAddedMovedAndDeleted) {
  const bool ok = Edit([&](GradientBar& bar) {
    // Two stops: "Delete" is disabled and does nothing.
    EXPECT_FALSE(bar.Item(GradientBar::IDC_DELETE)->IsEnabled());
    EXPECT_TRUE(bar.DeleteStop());
    EXPECT_EQ(btn.grad.colors.size(), 2u);
    // A press on an empty part of the colour bar adds a black stop there and selects it.
    hl.Click(On(bar.cls, 0.5f));
    ASSERT_EQ(btn.grad.colors.size(), 3u);
    EXPECT_NEAR(btn.grad.colors[2].position, 0.5f, 0.01f);
    EXPECT_EQ(btn.grad.colors[2].color, (HslColor{0, 0, 0}));
    EXPECT_EQ(bar.cls.Selected(), 2);
    EXPECT_TRUE(bar.Item(GradientBar::IDC_DELETE)->IsEnabled());
    // Dragged past the right end it stops at 1.
    hl.Advance(600);  // not a double click
    const IPoint p = On(bar.cls, 0.5f);
    hl.MouseMove(p);
    hl.MouseDown(p);
    hl.MouseMove(IPoint{p.x + 2000, p.y}, mod::kLeftButton);
    hl.MouseUp(IPoint{p.x + 2000, p.y});
    EXPECT_FLOAT_EQ(btn.grad.colors[2].position, 1.0f);
    // The opacity bar adds an opaque stop and takes the editor to opacity stops.
    hl.Advance(600);
    hl.Click(On(bar.ops, 0.25f));
    ASSERT_EQ(btn.grad.opacs.size(), 3u);
    EXPECT_FLOAT_EQ(btn.grad.opacs[2].opacity, 1.0f);
    EXPECT_EQ(bar.mode, 1);
    EXPECT_TRUE(bar.opac.IsEnabled());
    EXPECT_FALSE(bar.cbtn.IsEnabled());
    // Delete removes the selected opacity stop.
    hl.Click(HeadlessBackend::Center(bar.Item(GradientBar::IDC_DELETE)));
    EXPECT_EQ(btn.grad.opacs.size(), 2u);
  });
  EXPECT_TRUE(ok);
  EXPECT_EQ(btn.grad.colors.size(), 3u);
  EXPECT_EQ(btn.grad.opacs.size(), 2u);
}

TEST_F(GradientBarTest, CancelPutsTheGradientBack) {
  const Gradient before = btn.grad;
  main.got.clear();
  const bool ok = Edit([&](GradientBar& bar) {
    hl.Click(On(bar.cls, 0.5f));
    EXPECT_EQ(btn.grad.colors.size(), 3u);
  }, false);
  EXPECT_FALSE(ok);
  EXPECT_EQ(btn.grad.colors.size(), before.colors.size());
  EXPECT_EQ(btn.grad.colors[1].color, before.colors[1].color);
  EXPECT_GT(main.Count(msg::kUValueChange), 0) << "the owner hears of the edits and of the cancel";
}

TEST_F(GradientBarTest, StyleShiftAndPresets) {
  Edit([&](GradientBar& bar) {
    EXPECT_TRUE(bar.Item(GradientBar::IDC_STYLE)->IsEnabled()) << "a smooth gradient";
    bar.hue.SetValue(50);
    bar.ShiftColors(50);
    EXPECT_NEAR(btn.grad.colors[0].color.hue, 119.5f, 1e-3);
    EXPECT_NEAR(btn.grad.colors[1].color.hue, 199.5f - 239 + 239, 1e-3);
    ASSERT_FALSE(bar.presets.list.empty());
    auto* presets = bar.ItemAs<Selector>(GradientBar::IDC_PRESET);
    EXPECT_EQ(presets->Count(), static_cast<int>(bar.presets.list.size()) + 1);
    EXPECT_EQ(presets->Item(presets->Count() - 1), "Custom");
    bar.ChoosePreset(0);
    EXPECT_EQ(bar.hue.GetValue(), 0);
    EXPECT_FALSE(bar.Item(GradientBar::IDC_SAVE)->IsEnabled());
    const float hue0 = btn.grad.colors[0].color.hue;
    bar.hue.SetValue(10);
    bar.ShiftColors(10);
    float want = hue0 + 23.9f;
    if (want > 239) want -= 239;
    EXPECT_NEAR(btn.grad.colors[0].color.hue, want, 1e-3);
    // The Delete key on "Custom" removes no preset.
    const size_t n = bar.presets.list.size();
    presets->SetCurSel(presets->Count() - 1);
    presets->SetFocus();
    hl.Key(key::kDelete);
    EXPECT_EQ(bar.presets.list.size(), n);
  });
  Gradient linear = btn.grad;
  linear.style = 0;
  btn.SetGradient(linear);
  Edit([&](GradientBar& bar) { EXPECT_FALSE(bar.Item(GradientBar::IDC_STYLE)->IsEnabled()); });
}

TEST_F(GradientBarTest, ThePresetListShowsEachPresetsSwatch) {
  Edit([&](GradientBar& bar) {
    auto* presets = bar.ItemAs<Selector>(GradientBar::IDC_PRESET);
    presets->OpenList();
    ListBox* list = presets->List();
    ASSERT_NE(list, nullptr);
    const int n = static_cast<int>(bar.presets.list.size());
    int opaque_samples = 0;
    for (int i = 0; i < n; i++) {
      list->SetTopIndex(i);
      list->UpdateNow();
      const SImage& shown = list->Backing();
      const IRect m = list->MarkRect(i);
      ASSERT_GT(m.Width(), 10) << i;
      const int y = (m.top + m.bottom) / 2;
      // Inside its frame, the ramp of the preset's colours from the left edge to the
      // right: where the preset is opaque, the colours of its table.
      const IRect in = m.Inflated(-1);
      constexpr int kSteps = 5;
      uint32_t table[kSteps];
      ASSERT_TRUE(bar.presets.list[static_cast<size_t>(i)].gd.BuildTable(table, kSteps, 1));
      for (int k = 0; k < kSteps; k++) {
        if ((table[k] >> 24) != 255) continue;
        const int x = in.left + (in.Width() - 1) * k / (kSteps - 1);
        const uint32_t p = *shown.Pixel(x, y);
        for (int c = 0; c < 24; c += 8)
          EXPECT_NEAR(static_cast<int>((p >> c) & 255), static_cast<int>((table[k] >> c) & 255), 12)
              << bar.presets.list[static_cast<size_t>(i)].name << " at " << k;
        opaque_samples++;
      }
    }
    EXPECT_GT(opaque_samples, n);
    presets->CloseList();
  });
}

TEST_F(GradientBarTest, AGradientEditedStopByStopDrawsAsTheSameBuiltInCode) {
  Edit([&](GradientBar& bar) {
    hl.Click(On(bar.cls, 0.5f));  // a black stop in the middle
    hl.Advance(600);
    // Its colour from the stop's colour button through the picker's hex field.
    hl.Click(HeadlessBackend::Center(&bar.cbtn));
    ASSERT_TRUE(bar.picker.IsOpen());
    bar.picker.edit2.SetValueText("#3366CC");
    hl.Advance(ColorPick::kTimerMs);
    hl.Click(HeadlessBackend::Center(&bar.picker.bt2));
  });
  Gradient built;
  built.AddStop(0, 1, HslColor{0, 240, 120});
  built.AddStop(1, 1, HslColor{80, 240, 120});
  uint32_t v;
  built.AddStop(0.5f, 1, ColorPick::ParseHex("#3366CC", v));
  built.opacs.resize(2);  // the editor added a colour stop only
  built.style = 1;
  SImage a, b;
  ASSERT_TRUE(a.Create(200, 10, 0));
  ASSERT_TRUE(b.Create(200, 10, 0));
  Gradient edited = btn.grad;
  for (Gradient* g : {&edited, &built}) {
    g->rct = IRect{0, 0, 200, 10};
    g->from = IPoint{0, 5};
    g->to = IPoint{199, 5};
  }
  FillGradient(a, edited);
  FillGradient(b, built);
  EXPECT_LE(WorstRgb(a, b), 1);
}

TEST_F(GradientBarTest, AsDrawn) {
  Edit([&](GradientBar& bar) {
    hl.Settle();
    SImage shot;
    ASSERT_TRUE(shot.Create(bar.Width(), bar.Height(), 0));
    ws.Surface().Copy(shot, IPoint{-bar.Rect().left, -bar.Rect().top});
    EXPECT_TRUE(GoldenImage::Matches(shot, Fixture("golden/ui/gradient-editor.png"), GoldenTolerance{8, 80}));
  });
}

}  // namespace
}  // namespace ctl_test
