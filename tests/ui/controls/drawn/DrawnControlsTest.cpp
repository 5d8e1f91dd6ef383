// The looks of the drawn controls: exact colours where the look fixes them, reference
// pictures (tests/fixtures/golden/ui, ZENKA_UPDATE_GOLDEN=1 rewrites them) for a few
// controls in each of their states, and the hover animation of the logo button.
#include <cmath>
#include <functional>

#include "raster/Gradient.h"
#include "ui/UiContext.h"
#include "ui/colors/GradSlider.h"
#include "ui/controls/ControlTestUtil.h"
#include "ui/controls/drawn/ArrBtn.h"
#include "ui/controls/drawn/BarButton.h"
#include "ui/controls/drawn/ColorBtn2.h"
#include "ui/controls/drawn/ComboEdit.h"
#include "ui/controls/drawn/FontPreviewWnd.h"
#include "ui/controls/drawn/ImgLinkButton.h"
#include "ui/controls/drawn/ScaleButton.h"
#include "ui/controls/drawn/SizeGrip.h"
#include "ui/controls/drawn/ToolBorder.h"
#include "ui/controls/drawn/TmcButton.h"
#include "ui/controls/drawn/ToolTitle.h"

namespace ctl_test {
namespace {

using namespace ui;

class DrawnTest : public ControlTest {
 protected:
  static void SetUpTestSuite() {
    LoadFonts();
    ASSERT_TRUE(UiContext::LoadResources(std::string(ZENKA_BUILD_DIR) + "/bin/data/ires.dat"));
  }
  // Pictures side by side, each taken from a control's painted image.
  void Add(const Window& w) {
    hl.Settle();
    SImage c;
    ASSERT_TRUE(w.Backing().Copy(&c));
    shots.push_back(std::move(c));
  }
  SImage Strip() const {
    int W = 0, H = 0;
    for (const SImage& s : shots) {
      W += s.w + 2;
      H = std::max(H, s.h);
    }
    SImage out;
    out.Create(W, H, RGB_MAKE(255, 0, 255));
    int x = 0;
    for (const SImage& s : shots) {
      s.Copy(out, IPoint{x, 0});
      x += s.w + 2;
    }
    return out;
  }
  // Moves the mouse away and releases it.
  void Away() {
    hl.MouseUp({390, 290});
    hl.MouseMove({390, 290});
  }
  std::vector<SImage> shots;
};

// Counts the pixels of a rectangle that differ from a colour.
int Differ(const SImage& img, const IRect& r, uint32_t colour) {
  int n = 0;
  for (int y = r.top; y < r.bottom; y++)
    for (int x = r.left; x < r.right; x++) n += Rgb(img, x, y) != colour;
  return n;
}

TEST_F(DrawnTest, ArrowButtonLooks) {
  for (int dir = 1; dir <= 4; dir++) {
    ArrBtn a;
    ASSERT_TRUE(a.Create(&main, {20, 20, 36, 36}, 1002, dir));
    Add(a);
    const SImage& img = a.Backing();
    EXPECT_EQ(Rgb(img, 1, 1), ArrBtn::kFace);
    EXPECT_EQ(Rgb(img, 0, 5), RGB_MAKE(214, 214, 219));  // the bevel darkens by 20
    EXPECT_EQ(Rgb(img, 8, 8), ArrBtn::kArrow);
    if (dir > 1) continue;
    EXPECT_EQ(Rgb(img, 8, 6), ArrBtn::kArrow);  // the apex of the up arrow
    hl.MouseMove(At(a, 5, 5));
    Add(a);
    EXPECT_EQ(Rgb(img, 1, 1), ArrBtn::kHoverFace);
    hl.MouseDown(At(a, 5, 5), mod::kLeftButton);
    Add(a);
    EXPECT_EQ(Rgb(img, 0, 5), RGB_MAKE(255, 255, 255));  // lightened by 10 from 246
    EXPECT_EQ(Rgb(img, 8, 6), ArrBtn::kHoverFace);  // the apex moved from (8, 6) ...
    EXPECT_EQ(Rgb(img, 9, 7), ArrBtn::kArrow);      // ... by one pixel
    Away();
    a.SetEnabled(0);
    Add(a);
    // Disabled: a flat face, the arrow faint and unmoved.
    EXPECT_EQ(Rgb(img, 0, 5), ArrBtn::kDisabledFace);
    EXPECT_EQ(Rgb(img, 1, 1), ArrBtn::kDisabledFace);
    EXPECT_EQ(Rgb(img, 8, 6), ArrBtn::kDisabledArrow);
  }
  ExpectGolden(Strip(), "arrbtn", 1);  // reading the PNG may lose a level
}

TEST_F(DrawnTest, BarButtonLooks) {
  BarButton b;
  ASSERT_TRUE(b.Create(&main, {10, 10, 80, 34}, 31));
  b.SetText("File");
  ASSERT_TRUE(b.SetIcon("folder.png"));
  Add(b);
  // The caption lies right of the icon; the top of the ramp is the blue.
  EXPECT_GT(Differ(b.Backing(), {30, 4, 70, 20}, Rgb(b.Backing(), 60, 2)), 15);
  hl.MouseMove(At(b, 40, 10));
  Add(b);
  Away();
  b.SetForcedLook(1);
  Add(b);
  // The forced look is the hovered look.
  EXPECT_EQ(WorstRgb(shots[1], shots[2]), 0);
  EXPECT_GT(WorstRgb(shots[0], shots[1]), 20);
  ExpectGolden(Strip(), "barbutton", 2);

  // A press on it does not activate the main window.
  CreateParams p;
  p.kind = WindowKind::kTool;
  p.rect = {200, 100, 300, 200};
  Parent tool;
  ASSERT_TRUE(tool.Create(p));
  ASSERT_TRUE(tool.IsActive());
  hl.Click(At(b, 40, 10));
  EXPECT_TRUE(tool.IsActive());
}

TEST_F(DrawnTest, ColourButtonShowsColourGradientOrNothing) {
  Gradient g;
  g.AddStop(0, 1, HslColor{0, 240, 120});   // red, opaque
  g.AddStop(1, 0, HslColor{160, 240, 120}); // blue, transparent
  ColorBtn2 c;
  ASSERT_TRUE(c.Create(&main, {10, 10, 70, 30}, 12));
  c.SetColor(HslColor{80, 240, 120});  // green
  Add(c);
  const SImage& img = c.Backing();
  EXPECT_EQ(c.Swatch(), (IRect{3, 3, 39, 17}));
  EXPECT_EQ(c.DropPart(), (IRect{40, 0, 60, 20}));
  EXPECT_EQ(Differ(img, c.Swatch(), RGB_MAKE(0, 255, 0)), 0);
  EXPECT_EQ(Rgb(img, 44, 4), GetSysColor(SysColor::kInactiveCaption));
  EXPECT_EQ(Rgb(img, 50, 10), GetSysColor(SysColor::kActiveCaption));  // the triangle
  hl.MouseMove(At(c, 50, 4));
  Add(c);
  EXPECT_NE(Rgb(img, 44, 4), GetSysColor(SysColor::kInactiveCaption));  // the sheen
  Away();
  c.SetGradient(g);
  c.SetGradientMode(1);
  Add(c);
  EXPECT_EQ(Rgb(img, 3, 10), RGB_MAKE(255, 0, 0));
  EXPECT_NE(Rgb(img, 37, 4), Rgb(img, 37, 7));  // the checker shows through at the right
  c.SetEnabled(0);
  Add(c);
  for (int y = 0; y < 20; y++)
    for (int x = 0; x < 60; x++) {
      const uint32_t px = Rgb(img, x, y);
      ASSERT_TRUE(px == GetSysColor(SysColor::kButtonFace) || px == GetSysColor(SysColor::kGrayText) ||
                  (x == 0 || y == 0 || x == 59 || y == 19))
          << x << "," << y;
    }
  ExpectGolden(Strip(), "colorbtn2", 1);

  // No drop-down part unless more than 7 pixels wider than high.
  ColorBtn2 narrow;
  ASSERT_TRUE(narrow.Create(&main, {10, 40, 37, 60}, 13));
  EXPECT_TRUE(narrow.DropPart().IsEmpty());
  narrow.Move({10, 40, 38, 60});
  EXPECT_FALSE(narrow.DropPart().IsEmpty());
}

TEST_F(DrawnTest, ButtonFamilySignsAndTitleBevel) {
  // Plus and minus signs; the title's bevel leaves its bottom edge alone.
  ScaleButton plus, minus;
  ASSERT_TRUE(plus.Create(&main, {10, 40, 30, 60}, 6, 1));
  ASSERT_TRUE(minus.Create(&main, {40, 40, 60, 60}, 7, 2));
  ToolTitle t;
  ASSERT_TRUE(t.Create(&main, {10, 70, 110, 90}, 8));
  hl.Settle();
  EXPECT_EQ(Rgb(plus.Backing(), 10, 10), ScaleButton::kSign);
  EXPECT_EQ(Rgb(plus.Backing(), 10, 14), ScaleButton::kSign);
  EXPECT_EQ(Rgb(minus.Backing(), 10, 10), ScaleButton::kSign);
  EXPECT_NE(Rgb(minus.Backing(), 10, 14), ScaleButton::kSign);
  EXPECT_EQ(Rgb(t.Backing(), 50, 19), ToolTitle::kFace);
  EXPECT_NE(Rgb(t.Backing(), 50, 0), ToolTitle::kFace);
}

TEST_F(DrawnTest, CategoryButtonBandMarkAndBackground) {
  // The dialog's background picture: pixel (x, y) is RGB(x, y, 50).
  SImage bg;
  ASSERT_TRUE(bg.Create(400, 300));
  for (int y = 0; y < 300; y++)
    for (int x = 0; x < 400; x++) *bg.Pixel(x, y) = RGB_MAKE(x & 255, y, 50);
  TmcButton b;
  b.bsi = &bg;
  ASSERT_TRUE(b.Create(&main, {10, 20, 111, 50}, 3));
  hl.Settle();
  const SImage& img = b.Backing();
  EXPECT_EQ(Rgb(img, 3, 3), RGB_MAKE(13, 23, 50));  // what lies under it
  EXPECT_EQ(Rgb(img, 49, 29), TmcButton::kBand);      // opaque at the middle
  EXPECT_EQ(Rgb(img, 0, 29), RGB_MAKE(10, 49, 50));   // transparent at the ends
  b.SetMarked(1);
  hl.Settle();
  EXPECT_EQ(Rgb(img, 50, 0), RGB_MAKE(224, 232, 238));
  EXPECT_EQ(Rgb(img, 49, 29), TmcButton::kBand);

  // Without a background picture the copy is a failed check.
  b.bsi = nullptr;
  ReportCapture rc;
  SImage out;
  out.Create(101, 30);
  EXPECT_FALSE(b.DrawBackground(out));
  ASSERT_EQ(rc.Count(), 1);
  EXPECT_EQ(rc.FailedLine(), "bsi!=NULL");
}

TEST_F(DrawnTest, BordersGripAndCursors) {
  ToolBorder bottom, side;
  ASSERT_TRUE(bottom.Create(&main, {10, 10, 110, 20}, 1, 0, 3));
  ASSERT_TRUE(side.Create(&main, {120, 10, 130, 110}, 2, 0, 1));
  SizeGrip grip;
  ASSERT_TRUE(grip.Create(&main, {140, 10, 156, 26}, 3));
  ImgLinkButton logo;
  ASSERT_TRUE(logo.Create(&main, {160, 10, 200, 30}, 4));
  std::vector<GradStop> stops(2);
  stops[1].position = 1;
  GradSlider bar;
  ASSERT_TRUE(bar.Create(&main, {10, 120, 121, 136}, &stops, 0, 5));
  hl.Settle();
  EXPECT_EQ(Rgb(side.Backing(), 5, 50), ToolBorder::kSide);
  // The bottom border ramps over its 10 rows from the light colour to the side's.
  auto ramp = [](int row, int c0, int c1) { return static_cast<int>(std::lround(c0 + (c1 - c0) * row / 9.0)); };
  for (int row : {2, 7})
    EXPECT_EQ(Rgb(bottom.Backing(), 50, row),
              RGB_MAKE(ramp(row, 236, 205), ramp(row, 236, 219), ramp(row, 241, 229))) << row;

  struct Case {
    const Window* w;
    IPoint at;
    Cursor cursor;
  };
  const Case cases[] = {
      {&bottom, {50, 5}, Cursor::kSizeNS}, {&side, {5, 50}, Cursor::kSizeWE},
      {&grip, {8, 8}, Cursor::kSizeNWSE},  {&logo, {20, 10}, Cursor::kHand},
      {&bar, {5, 8}, Cursor::kArrow},      // over a marker
      {&bar, {50, 8}, Cursor::kHand},      // elsewhere on the bar
  };
  for (const Case& c : cases) {
    hl.MouseMove(At(*c.w, c.at.x, c.at.y));
    EXPECT_EQ(hl.ShownCursor(), c.cursor) << c.w->Id() << " " << c.at.x;
  }
}

TEST_F(DrawnTest, FontPreviewDrawsTheTemporaryFont) {
  FontPreviewWnd f;
  ASSERT_TRUE(f.Create(&main, {10, 10, 210, 130}, 4));
  f.SetText("Preview");
  f.Invalidate();
  hl.Settle();
  const SImage& img = f.Backing();
  const uint32_t white = RGB_MAKE(255, 255, 255);
  EXPECT_EQ(Rgb(img, 50, 60), RGB_MAKE(155, 155, 155));  // the faint lines
  EXPECT_EQ(Rgb(img, 50, 90), RGB_MAKE(155, 155, 155));
  EXPECT_EQ(Differ(img, {0, 0, 200, 60}, white), 0);    // no temporary font: no text

  const std::string path = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf";
  ASSERT_EQ(FtLib::LoadFont(true, -1, nullptr, &path), 0);
  f.Invalidate();
  hl.Settle();
  EXPECT_GT(Differ(img, {0, 0, 200, 60}, white), 100);
  EXPECT_GT(Differ(img, {0, 61, 200, 90}, white), 100);
  EXPECT_GT(Differ(img, {0, 91, 200, 120}, white), 100);
  EXPECT_EQ(Differ(img, {0, 0, 10, 60}, white), 0);  // fitted inside the margins
  FtLib::FreeFt();  // the temporary slot goes with the library
  LoadFonts();
}

TEST_F(DrawnTest, LogoPulsesWhileHovered) {
  ImgLinkButton b;
  ASSERT_TRUE(b.Create(&main, {10, 10, 170, 60}, 77));
  ASSERT_TRUE(b.SetIcon("zenka.png"));
  hl.Settle();
  SImage plain;
  ASSERT_TRUE(b.Backing().Copy(&plain));
  hl.MouseMove(At(b, 80, 25));
  EXPECT_EQ(b.animating, 1);
  hl.Advance(300);  // a quarter of the pulse: shifted
  EXPECT_GT(WorstRgb(plain, b.Backing()), 10);
  SImage quarter;
  ASSERT_TRUE(b.Backing().Copy(&quarter));
  hl.Advance(300);
  EXPECT_GT(WorstRgb(quarter, b.Backing()), 10);
  hl.MouseMove({390, 290});  // leaving ends it
  EXPECT_EQ(b.animating, 0);
  EXPECT_EQ(WorstRgb(plain, b.Backing()), 0);
  main.got.clear();
  hl.Click(At(b, 80, 25));
  EXPECT_EQ(main.Count(msg::kUPress), 1);
  EXPECT_EQ(ImgLinkButton::ShiftAt(0), (HslColor{119.5f, 120, 120}));
}

}  // namespace
}  // namespace ctl_test

namespace ctl_test {
namespace {

TEST_F(DrawnTest, ComboEditShowsTheCurrentEntryAndReportsAChoice) {
  ui::ComboEdit c;
  ASSERT_TRUE(c.Create(&main, {10, 10, 130, 32}, 77));
  c.SetEntries({"Basic", "Arrows", "Stars"}, 1);
  int opened = 0;
  c.open_menu = [&](ui::ComboEdit& self) {
    opened++;
    self.Choose(2);  // as the menu does when an entry is picked
  };
  hl.Settle();
  EXPECT_EQ(Rgb(c.Backing(), 3, 3), ui::ComboEdit::kFace);
  hl.MouseMove(At(c, 60, 10));
  EXPECT_EQ(Rgb(c.Backing(), 3, 3), ui::ComboEdit::kHoverFace);
  main.got.clear();
  hl.Click(At(c, 60, 10));
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(c.Current(), 2);
  EXPECT_EQ(main.Count(msg::kUListChange), 1);
  // A choice out of range changes nothing.
  c.Choose(7);
  hl.Settle();
  EXPECT_EQ(c.Current(), 2);
  EXPECT_EQ(main.Count(msg::kUListChange), 1);
}

}  // namespace
}  // namespace ctl_test
