// The colour picker's grids, sliders and status line, and the gradient editor's stop
// bars and preview.
#include "raster/ColorConv.h"
#include "raster/Gradient.h"
#include "ui/colors/ColorGrid.h"
#include "ui/colors/ColorSliderHSL.h"
#include "ui/colors/ColorStatHSL.h"
#include "ui/colors/ColorUseGrid.h"
#include "ui/colors/GradSlider.h"
#include "ui/colors/GradView.h"
#include "ui/controls/ControlTestUtil.h"

namespace ctl_test {
namespace {

using namespace ui;

class ColorControlsTest : public ControlTest {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(FtLib::EnsureLibrary()); }
  // The colour a press notification carried.
  static const HslColor* Carried(const Message& m) { return reinterpret_cast<const HslColor*>(m.b); }
};

TEST_F(ColorControlsTest, PaletteCellsAndPresses) {
  ColorGrid g;
  // 172 x 132 as in the picker: cells 10 x 10, the first column 10 + 0, first row 10 + 0.
  ASSERT_TRUE(g.Create(&main, {37, 10, 37 + 174, 10 + 135}, 1405));
  hl.Settle();
  // 172 / 17 = 10 rest 2; 133 / 13 = 10 rest 3: the first column and row take them.
  EXPECT_EQ(g.CellRect(0, 0), (IRect{1, 1, 13, 14}));
  EXPECT_EQ(g.CellRect(0, 1), (IRect{13, 1, 23, 14}));
  EXPECT_EQ(g.CellRect(12, 16), (IRect{163, 124, 173, 134}));

  struct Case {
    int row, col;
    HslColor colour;
  };
  const Case cases[] = {
      {0, 0, RgbToHsl(0, 0, 0)},
      {0, 8, RgbToHsl(128, 128, 128)},
      {0, 16, RgbToHsl(255, 255, 255)},
      {1, 0, {160, 240, 240.0f / 18}},
      {4, 5, {220, 240, 6 * 240.0f / 18}},
      {5, 16, {0, 240, 17 * 240.0f / 18}},
      {12, 3, {140, 240, 4 * 240.0f / 18}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(g.Cell(c.row, c.col), c.colour) << c.row << "," << c.col;
    const IRect r = g.CellRect(c.row, c.col);
    EXPECT_EQ(Rgb(g.Backing(), r.left + 2, r.top + 2), HslToRgb(c.colour)) << c.row << "," << c.col;
    // A press one pixel up and left of the cell's corner tests the corner itself.
    main.got.clear();
    hl.Advance(1000);
    hl.Click(At(g, r.left - 1, r.top - 1));
    ASSERT_EQ(main.Count(msg::kUPress), 1);
    for (const Message& m : main.got) {
      if (m.what == msg::kUPress) {
        EXPECT_EQ(Carried(m), &g.Cell(c.row, c.col)) << c.row << "," << c.col;
      }
    }
  }
}

TEST_F(ColorControlsTest, UsedColoursBeginWhiteAndBlackAndPairUp) {
  std::vector<HslColor> used;
  for (int i = 0; i < 11; i++) used.push_back(HslColor{static_cast<float>(i * 20), 240, 120});
  std::vector<HslColor> twelve = used;
  twelve.push_back(HslColor{230, 240, 120});
  used.push_back(HslColor{1, 0, 1});       // near black: merged
  used.push_back(HslColor{40, 240, 121});  // near the third hue: merged
  // 13 distinct colours with white and black: white appended for two full columns.
  auto cells = ColorUseGrid::BuildCells(used);
  ASSERT_EQ(cells.size(), 14u);
  EXPECT_EQ(cells[0], (HslColor{0, 0, 240}));
  EXPECT_EQ(cells[1], (HslColor{0, 0, 0}));
  EXPECT_EQ(cells[12], (HslColor{200, 240, 120}));
  EXPECT_EQ(cells[13], (HslColor{0, 0, 240}));
  // 14: nothing appended.
  EXPECT_EQ(ColorUseGrid::BuildCells(twelve).back(), (HslColor{230, 240, 120}));
  // Too many: merged with a growing tolerance until at most 26 remain.
  std::vector<HslColor> many;
  for (int i = 0; i < 200; i++)
    many.push_back(HslColor{static_cast<float>(i % 240), 240, 60 + static_cast<float>(i % 7) * 15});
  const auto few = ColorUseGrid::BuildCells(many);
  EXPECT_LE(few.size(), 26u);
  EXPECT_GT(few.size(), 12u);
  EXPECT_EQ(few.size() % 2, 0u);

  ColorUseGrid g;
  ASSERT_TRUE(g.Create(&main, {10, 10, 32, 142}, 1406));
  g.SetCells(cells);
  hl.Settle();
  EXPECT_EQ(g.Columns(), 2);
  EXPECT_EQ(g.Rows(), 7);
  // Inside the border 20 x 130: rows of 18, the first 22; columns of 10.
  EXPECT_EQ(g.CellRect(0), (IRect{1, 1, 11, 23}));
  EXPECT_EQ(g.CellRect(1), (IRect{11, 1, 21, 23}));
  EXPECT_EQ(g.CellRect(13), (IRect{11, 113, 21, 131}));
  EXPECT_EQ(Rgb(g.Backing(), 5, 10), RGB_MAKE(255, 255, 255));
  EXPECT_EQ(Rgb(g.Backing(), 15, 10), RGB_MAKE(0, 0, 0));
  hl.Click(At(g, 14, 30));  // tests (15, 31): the second row's right cell
  ASSERT_EQ(main.Count(msg::kUPress), 1);
  for (const Message& m : main.got) {
    if (m.what == msg::kUPress) {
      EXPECT_EQ(Carried(m), &g.cells[3]);
    }
  }
}

TEST_F(ColorControlsTest, SliderRampsAndThumb) {
  struct Case {
    int kind;
    float f;
    HslColor colour;
  };
  const Case cases[] = {
      {1, 0, {0, 240, 120}},     {1, 1, {239, 240, 120}},  {2, 0, {80, 0, 120}},
      {2, 0.5f, {80, 120, 120}}, {3, 0, {80, 240, 120}},   {3, 0.25f, {80, 240, 180}},
      {3, 0.5f, {80, 240, 240}}, {3, 0.75f, {80, 240, 60}}, {3, 1, {80, 240, 120}},
  };
  for (const Case& c : cases) {
    ColorSliderHSL s;
    s.p1 = c.kind;
    s.hue = 80;
    const HslColor got = s.RampColor(c.f);
    EXPECT_NEAR(got.hue, c.colour.hue, 1e-3) << c.kind << " " << c.f;
    EXPECT_NEAR(got.sat, c.colour.sat, 1e-3) << c.kind << " " << c.f;
    EXPECT_NEAR(got.lum, c.colour.lum, 1e-3) << c.kind << " " << c.f;
  }
  ColorSliderHSL s;
  ASSERT_TRUE(s.Create(&main, {15, 162, 204, 176}, 1408, 1));
  s.SetPos(0.5f);
  hl.Settle();
  EXPECT_EQ(s.ThumbX(), 95);  // round(187 * 0.5 + 1)
  EXPECT_EQ(Rgb(s.Backing(), 91, 7), RGB_MAKE(0, 0, 0));  // the outer rectangle
  EXPECT_EQ(Rgb(s.Backing(), 20, 7), HslToRgb(s.RampColor(20.0f / 188)));
  hl.MouseDown(At(s, 140, 5), mod::kLeftButton);
  EXPECT_FLOAT_EQ(s.fx, 140.0f / 188);
}

TEST_F(ColorControlsTest, StopBarsSelectAddAndDrag) {
  for (int kind : {0, 1}) {
    std::vector<GradStop> stops(2);
    stops[0].position = 0;
    stops[1].position = 1;
    stops[0].sel = 1;
    stops[0].color = stops[1].color = HslColor{40, 240, 120};
    stops[0].opacity = stops[1].opacity = 0.5f;
    GradSlider bar;
    // 111 wide: a marker at 5 + 100 * position.
    ASSERT_TRUE(bar.Create(&main, {20, 20, 131, 36}, &stops, kind, 1333 + kind));
    hl.Settle();
    // A press near the second marker selects it.
    hl.Click(At(bar, 101, 8));
    EXPECT_EQ(bar.Selected(), 1);
    EXPECT_EQ(stops[0].sel, 0);
    // A press on an empty part adds a black, opaque stop there and selects it.
    hl.Advance(1000);
    hl.Click(At(bar, 45, 8));
    ASSERT_EQ(stops.size(), 3u);
    EXPECT_FLOAT_EQ(stops[2].position, 0.4f);
    EXPECT_FLOAT_EQ(stops[2].opacity, 1.0f);
    EXPECT_EQ(stops[2].color, (HslColor{0, 0, 0}));
    EXPECT_EQ(bar.Selected(), 2);
    // Dragged past the ends, it stays at 0 or 1; stops are never removed.
    hl.Advance(1000);
    hl.MouseDown(At(bar, 45, 8), mod::kLeftButton);
    hl.MouseMove(At(bar, -50, 8), mod::kLeftButton);
    EXPECT_FLOAT_EQ(stops[2].position, 0.0f);
    hl.MouseMove(At(bar, 75, 8), mod::kLeftButton);
    EXPECT_FLOAT_EQ(stops[2].position, 0.7f);
    hl.MouseMove(At(bar, 400, 8), mod::kLeftButton);
    hl.MouseUp(At(bar, 400, 8));
    EXPECT_FLOAT_EQ(stops[2].position, 1.0f);
    EXPECT_EQ(stops.size(), 3u);
    // The selected marker's frame blinks every 250 ms; the others stay.
    hl.Settle();
    const SImage& img = bar.Backing();
    const int sq = kind == 0 ? 8 : 0;  // top row of the marker squares
    EXPECT_EQ(Rgb(img, 5 + 5, sq), RGB_MAKE(96, 96, 96));  // the first stop's frame
    const uint32_t a = Rgb(img, 105 + 5, sq + 3);
    hl.Advance(250);
    EXPECT_NE(Rgb(img, 105 + 5, sq + 3), a);
    // Colour bar: filled with the colour; opacity bar: the grey of the opacity.
    EXPECT_EQ(Rgb(img, 5, sq + 4), kind == 0 ? HslToRgb(stops[0].color) : RGB_MAKE(128, 128, 128));
    main.got.clear();
  }
}

// The looks that need the interface font.
class ColorLooksTest : public ControlTest {
 protected:
  static void SetUpTestSuite() { LoadFonts(); }
};

TEST_F(ColorLooksTest, GradientViewRunsFromEdgeToEdge) {
  Gradient g;
  g.AddStop(0, 1, HslColor{0, 0, 0});
  g.AddStop(1, 1, HslColor{0, 0, 240});
  GradView v;
  v.grad = &g;
  ASSERT_TRUE(v.Create(&main, {10, 10, 110, 30}, 5));
  hl.Settle();
  EXPECT_LT(Rgb(v.Backing(), 5, 10) & 255, 20u);
  EXPECT_GT(Rgb(v.Backing(), 95, 10) & 255, 235u);
}

TEST_F(ColorLooksTest, StatusTextIsFittedToTheWidth) {
  ColorStatHSL s;
  ASSERT_TRUE(s.Create(&main, {10, 10, 110, 30}, 4));
  s.SetStatus("Hue: 160  Saturation: 240  Lightness: 120  Red: 0  Green: 0  Blue: 255");
  hl.Settle();
  const SImage& img = s.Backing();
  int left = 999, right = -1;
  for (int y = 0; y < 20; y++)
    for (int x = 0; x < 100; x++)
      if (Rgb(img, x, y) != ColorStatHSL::kFace) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  EXPECT_GE(left, 4);
  EXPECT_LE(right, 95);
  EXPECT_GT(right - left, 80);
}

}  // namespace
}  // namespace ctl_test
