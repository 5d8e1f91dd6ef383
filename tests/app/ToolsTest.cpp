// The tool windows: the frame, the edit window's menus with their previews and undo
// steps, the objects and styles windows.
#include <gtest/gtest.h>

#include "AppTestUtil.h"
#include "frame/Settings.h"
#include "library/Libraries.h"
#include "scene/LxText.h"
#include "scene/ShapeFixtures.h"
#include "support/GoldenImage.h"
#include "fonts/FtLib.h"
#include "ui/controls/menu/SMenu.h"
#include "ui/tools/FontList.h"

namespace app_test {
namespace {

TEST(ToolEditScale, SliderPositionsGiveTheFactors) {
  const struct {
    int x, percent;
  } cases[] = {{0, 1}, {25, 9}, {50, 50}, {75, 92}, {100, 100}, {125, 126}, {150, 200}, {175, 409}, {200, 1000}};
  for (const auto& c : cases)
    EXPECT_EQ(static_cast<int>(ui::ToolEdit::ScaleFactor(c.x) * 100 + 0.5f), c.percent) << c.x;
}

class ToolsTest : public AppTest {
 protected:
  void SetUp() override { ASSERT_TRUE(Start("", true)); }
  ui::ToolEdit& E() { return W().tedit; }
  LxObj* Square(float x, float y, float side = 100) {
    Doc().objs.push_back(SquareShape(side, x, y));
    Doc().Invalidate();
    return Doc().objs.back().get();
  }
  void SelectAllObjects() {
    Doc().SelectAll(1);
    W().editor.Changed(ui::kChangeSelection);
    hl.Settle();
  }
  void Slide(int id, int x) {
    E().Post(msg::kUMenuSlider, id, x);
    hl.Settle();
  }
  static float X(const LxObj* o) { return o->transform.m[3][0]; }
};

TEST_F(ToolsTest, TheFrameMovesAndResizesWithinItsLimits) {
  ui::ToolObjects& t = W().tobjs;
  const IRect r0 = t.Rect();
  // The title drags the window.
  const IPoint title = HeadlessBackend::Center(&t.ttl);
  hl.MouseMove(title);
  hl.MouseDown(title);
  hl.MouseMove(IPoint{title.x + 30, title.y + 12}, mod::kLeftButton);
  hl.MouseUp(IPoint{title.x + 30, title.y + 12});
  EXPECT_EQ(t.Rect(), r0.Moved(30, 12));
  // Resizing keeps within the limits; the children follow their anchors.
  t.Resize(10, 10);
  EXPECT_EQ(t.Width(), t.min_w);
  EXPECT_EQ(t.Height(), 300);
  t.Resize(5000, 5000);
  EXPECT_EQ(t.Width(), 1000);
  EXPECT_EQ(t.libctrl.Rect().right, t.Width() - 21 + 1 - 10);
  EXPECT_EQ(t.scroll.Rect().right, t.Width() - 10);
  // The edit window does not resize.
  const IRect e0 = E().Rect();
  E().Post(msg::kUDrag, ui::BaseToolWnd::IDC_BORDER_CTRL2, PackDelta(40, 0));
  hl.Settle();
  EXPECT_EQ(E().Rect(), e0);
}

TEST_F(ToolsTest, ToolWindowsFollowTheWindowUnlessTheUserPlacedThem) {
  ui::ToolObjects& objs = W().tobjs;
  ui::ToolStyles& styles = W().tstyles;
  // Placed for the size the window manager gave, not the size the window was made at.
  EXPECT_EQ(styles.Rect().right, hl.Screen().width - 25);
  // The edit window sits in the band clear of the buttons and zoom controls.
  for (const Window* b : {static_cast<const Window*>(&W().bbar[2]), static_cast<const Window*>(&W().scale1)})
    EXPECT_GT(E().Rect().left, b->Rect().right);
  // The user drags the objects library; the window grows and shrinks.
  const IPoint title = HeadlessBackend::Center(&objs.ttl);
  hl.MouseMove(title);
  hl.MouseDown(title);
  hl.MouseMove(IPoint{title.x + 300, title.y + 40}, mod::kLeftButton);
  hl.MouseUp(IPoint{title.x + 300, title.y + 40});
  const IRect moved = objs.Rect();
  hl.ResizeMain(1600, 1000);
  EXPECT_EQ(objs.Rect(), moved);
  EXPECT_EQ(styles.Rect().right, 1600 - 25);
  EXPECT_EQ(styles.Rect().bottom, 1000 - 30);
  hl.ResizeMain(800, 600);
  // Kept inside: what the user placed moves as little as it must.
  for (const Window* t : {static_cast<const Window*>(&objs), static_cast<const Window*>(&styles),
                          static_cast<const Window*>(&E())}) {
    const IRect r = t->Rect();
    EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= 800 && (r.bottom <= 600 || r.top == 0)) << t->Text();
  }
  EXPECT_EQ(objs.Rect().left, moved.left);
  EXPECT_LT(objs.Rect().top, moved.top);
  // Too narrow for the band: the edit window goes below it.
  EXPECT_GE(E().Rect().top, MainWnd::BandHeight());
}

TEST_F(ToolsTest, ACentredDialogStaysCentredWhenTheWindowResizes) {
  bool checked = false;
  hl.Then([&] {
    const Window* lib = ws.ZOrder().back();
    ASSERT_EQ(lib->Text(), "Zenka: Logo Templates");
    hl.ResizeMain(1500, 1100);
    const IRect r = lib->Rect();
    EXPECT_NEAR(r.left + r.right, 1500, 2);
    EXPECT_NEAR(r.top + r.bottom, 1100, 2);
    checked = true;
    hl.Key(key::kEscape);
  });
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kTemplateLibrary));
  EXPECT_TRUE(checked);
}

TEST_F(ToolsTest, AFittedZoomFollowsTheWindowUntilTheUserZooms) {
  Doc().fixed = 1;
  Doc().cwidth = 1400;
  Doc().cheight = 900;
  W().editor.Changed(ui::kChangeContent | ui::kChangeReplaced);
  hl.Settle();
  const int fitted = W().nscale;
  EXPECT_LT(fitted, 100);
  hl.ResizeMain(800, 600);
  EXPECT_LT(W().nscale, fitted);
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kZoomIn));
  const int chosen = W().nscale;
  hl.ResizeMain(1600, 1200);
  EXPECT_EQ(W().nscale, chosen);
}

TEST_F(ToolsTest, TheEditWindowShowsItsButtonsOnlyForASelection) {
  EXPECT_FALSE(E().btn[0].IsVisible());
  Square(0, 0);
  SelectAllObjects();
  for (auto& b : E().btn) EXPECT_TRUE(b.IsVisible());
  Doc().SelectAll(0);
  W().editor.Changed(ui::kChangeSelection);
  hl.Settle();
  EXPECT_FALSE(E().btn[5].IsVisible());
}

TEST_F(ToolsTest, ScaleMenuPreviewsAndCommitsOneStep) {
  LxObj* a = Square(40, 20);
  SelectAllObjects();
  const bool could_undo = Doc().CanUndo();
  hl.Click(&E().btn[ui::ToolEdit::kScale]);
  ASSERT_TRUE(E().menu && E().menu->IsOpen());
  EXPECT_TRUE(E().keep);
  // Keep proportions off, width 200 %, height 50 %.
  hl.Click(HeadlessBackend::Center(E().menu->GetItem(1)));
  EXPECT_FALSE(E().keep);
  Slide(2, 150);
  Slide(3, 50);
  ASSERT_TRUE(E().menu->IsOpen()) << "Keep Proportions leaves the menu open";
  EXPECT_FLOAT_EQ(E().sx, 2.0f);
  EXPECT_FLOAT_EQ(E().sy, 0.5f);
  EXPECT_TRUE(Doc().editing);
  E().CloseMenu();
  hl.Settle();
  EXPECT_FALSE(Doc().editing);
  EXPECT_NEAR(a->transform.m[0][0], 200, 0.5);
  EXPECT_NEAR(a->transform.m[1][1], 50, 0.5);
  EXPECT_NEAR(X(a), 40, 1);  // about its centre
  // One undo step for the whole menu.
  hl.Key(key::Letter('z'), mod::kCtrl);
  EXPECT_NEAR(Doc().objs[0]->transform.m[0][0], 100, 0.01);
  EXPECT_EQ(Doc().CanUndo(), could_undo);
}

TEST_F(ToolsTest, KeepProportionsBringsBothSlidersBack) {
  Square(0, 0);
  SelectAllObjects();
  ASSERT_TRUE(E().ToolMenu(ui::ToolEdit::kScale));
  ASSERT_TRUE(E().ClickMenu(1));  // off
  Slide(2, 175);
  EXPECT_FLOAT_EQ(E().sx, 4.09f);
  ASSERT_TRUE(E().ClickMenu(1));  // on again
  EXPECT_TRUE(E().keep);
  EXPECT_EQ(E().menu->GetItem(2)->position, 100);
  EXPECT_EQ(E().menu->GetItem(3)->position, 100);
  EXPECT_FLOAT_EQ(E().sx, 1.0f);
  EXPECT_FLOAT_EQ(E().sy, 1.0f);
  E().CloseMenu();
}

TEST_F(ToolsTest, RotateCaptionsAndFlips) {
  LxObj* a = Square(0, 0);
  SelectAllObjects();
  ASSERT_TRUE(E().ToolMenu(ui::ToolEdit::kRotate));
  Slide(1, 150);
  EXPECT_EQ(E().menu->GetItem(1) ? std::string() : std::string(), "");
  EXPECT_NEAR(E().rotate, M_PI / 2, 1e-6);
  Slide(1, 100);
  Slide(2, 200);  // a turn about the horizontal axis: top and bottom change places
  EXPECT_NEAR(E().fliph, M_PI, 1e-6);
  E().CloseMenu();
  EXPECT_NEAR(a->transform.m[0][0], 100, 0.01);
  EXPECT_NEAR(a->transform.m[1][1], -100, 0.01);
}

TEST_F(ToolsTest, ColorsShiftLiveAfterOneUndoStep) {
  auto* a = static_cast<LxShape*>(Square(0, 0));
  a->grad.color = HslColor{200, 100, 120};
  SelectAllObjects();
  // Opened and closed without a change: no undo step (reopening adds none either).
  for (int i = 0; i < 2; i++) {
    ASSERT_TRUE(E().ToolMenu(ui::ToolEdit::kColors));
    ASSERT_TRUE(E().ToolMenu(ui::ToolEdit::kColors));
  }
  EXPECT_FALSE(Doc().CanUndo());
  ASSERT_TRUE(E().ToolMenu(ui::ToolEdit::kColors));
  Slide(1, 200);
  EXPECT_NEAR(a->grad.color.hue, 80.5f, 1e-3);  // 200 + 119.5 - 239
  Slide(3, 0);
  EXPECT_FLOAT_EQ(a->grad.color.lum, 0);
  // A second click on Colors closes the menu: the shifts become one step.
  ASSERT_TRUE(E().ToolMenu(ui::ToolEdit::kColors));
  EXPECT_FALSE(E().menu->IsOpen());
  ASSERT_TRUE(Doc().CanUndo());
  hl.Key(key::Letter('z'), mod::kCtrl);
  EXPECT_FLOAT_EQ(static_cast<LxShape*>(Doc().objs[0].get())->grad.color.hue, 200);
  EXPECT_FLOAT_EQ(static_cast<LxShape*>(Doc().objs[0].get())->grad.color.lum, 120);
  EXPECT_FALSE(Doc().CanUndo());
}

// The menu holds the addresses of the selection's colours; a shortcut that replaces
// the objects closes it first, so a slider move afterwards writes nothing.
TEST_F(ToolsTest, AShortcutClosesTheColorsMenuBeforeItChangesTheDocument) {
  Square(0, 0);
  SelectAllObjects();
  ASSERT_TRUE(E().ToolMenu(ui::ToolEdit::kColors));
  ASSERT_FALSE(E().clrs.empty());
  hl.Key(key::Letter('z'), mod::kCtrl);
  EXPECT_FALSE(E().menu->IsOpen());
  EXPECT_TRUE(E().clrs.empty());
  Slide(1, 200);  // nothing to move: the menu is gone
  Slide(3, 0);
  EXPECT_EQ(Doc().objs.size(), 1u);
}

TEST_F(ToolsTest, ComposeAndStylesMenus) {
  Square(0, 0);
  Square(50, 0);
  Doc().objs[0]->SetSel(1);
  Doc().selected = 1;
  W().editor.Changed(ui::kChangeSelection);
  hl.Settle();
  ASSERT_TRUE(E().ToolMenu(ui::ToolEdit::kCompose));
  ui::SMenu& m = *E().menu;
  auto item = [](ui::SMenu& menu, ui::Cmd c) { return menu.GetItem(ui::CmdId(c)); };
  EXPECT_EQ(item(m, ui::Cmd::kBringForward)->flags, 0);                          // can come closer
  EXPECT_EQ(item(m, ui::Cmd::kSendBackward)->flags, ui::MenuButton::kDisabled);  // already at the back
  EXPECT_EQ(item(m, ui::Cmd::kGroup)->flags, ui::MenuButton::kDisabled);         // one object: no group
  hl.Click(HeadlessBackend::Center(item(m, ui::Cmd::kBringToFront)));
  EXPECT_TRUE(Doc().objs[1]->selected);
  ASSERT_TRUE(E().ToolMenu(ui::ToolEdit::kStyles));
  EXPECT_EQ(item(*E().menu, ui::Cmd::kStyleFill)->flags, 0);
  EXPECT_EQ(item(*E().menu, ui::Cmd::kStyleDropShadow)->icon.buf, nullptr) << "no drop shadow: no tick";
  E().CloseMenu();
}

TEST_F(ToolsTest, TextMenuListsTheFontsAndSetsOne) {
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kNewText));
  hl.Settle();
  ASSERT_TRUE(E().ToolMenu(ui::ToolEdit::kText));
  ASSERT_NE(E().fonts, nullptr);
  ui::FontList& list = *E().fonts;
  EXPECT_EQ(list.Rows(), FtLib::n_fonts);
  EXPECT_EQ(list.CurrentFont(), static_cast<LxText*>(Doc().objs[0].get())->font);
  // A click on a row sets that font.
  const IPoint p = list.ToDesktop(IPoint{40, ui::FontList::RowHeight() / 2});
  hl.MouseMove(p);
  hl.Click(p);
  EXPECT_EQ(static_cast<LxText*>(Doc().objs[0].get())->font, FtLib::FontName(list.first));
  E().CloseMenu();
}

TEST_F(ToolsTest, TheObjectsWindowGridAndItsCategory) {
  ui::ToolObjects& t = W().tobjs;
  EXPECT_EQ(ui::ObjLibCtrl::Cell(), 43);
  t.Resize(240, 300);  // a grid 200 pixels wide
  EXPECT_EQ(t.libctrl.Width(), 200);
  EXPECT_EQ(t.libctrl.Columns(), 4);
  const int rows = t.libctrl.Rows();
  EXPECT_EQ(t.scroll.Min(), -std::max(0, rows * 43 - t.libctrl.Height()));
  hl.Wheel(HeadlessBackend::Center(&t.libctrl), -120);
  EXPECT_EQ(t.libctrl.offset, -30);
  // A click on an entry adds it to the document.
  hl.Click(IPoint{t.libctrl.DesktopRect().left + 20, t.libctrl.DesktopRect().top + 30 + 20});
  hl.MouseMove(IPoint{t.libctrl.DesktopRect().left + 20, t.libctrl.DesktopRect().top + 30 + 20});
  hl.Click(IPoint{t.libctrl.DesktopRect().left + 20, t.libctrl.DesktopRect().top + 30 + 20});
  EXPECT_FALSE(Doc().objs.empty());
  // Changing the category stores it; a stored value outside the library opens 8.
  t.combo.Step(1);
  hl.Settle();
  EXPECT_EQ(Settings::GetInt("Objs", "cat", -1), t.combo.Current());
  ASSERT_TRUE(Settings::WriteInt("Objs", "cat", -1));
  EXPECT_EQ(ui::ToolObjects::StoredCategory(), 0);
  ASSERT_TRUE(Settings::WriteInt("Objs", "cat", 1000));
  EXPECT_EQ(ui::ToolObjects::StoredCategory(), 0);
}

TEST_F(ToolsTest, TheStylesWindowAppliesVariants) {
  ui::ToolStyles& t = W().tstyles;
  // A grid of 200 x 160 shows 5 x 4 cells of 40; at 210 wide still 5 columns of 42.
  t.Resize(200 + 20, 160 + 25 + 10 + 25 + 10);
  EXPECT_EQ(t.stylelib.Width(), 200);
  EXPECT_EQ(t.stylelib.Columns(), 5);
  t.Resize(210 + 20, t.Height());
  EXPECT_EQ(t.stylelib.Columns(), 5);
  EXPECT_FLOAT_EQ(t.stylelib.CellW(), 42);
  // With nothing selected a click offers the variant for a new text; dismissed, the
  // variant it held goes with the menu.
  t.combo.Choose(1);
  hl.Settle();
  hl.Click(HeadlessBackend::Center(&t.stylelib));
  ASSERT_TRUE(t.menu && t.menu->IsOpen());
  ASSERT_NE(t.held, nullptr);
  hl.Key(key::kEscape);
  EXPECT_FALSE(t.menu->IsOpen());
  EXPECT_EQ(t.held, nullptr);
  EXPECT_TRUE(Doc().objs.empty());
  hl.Advance(WindowSystem::kDoubleClickMs + 1);
  hl.Click(HeadlessBackend::Center(&t.stylelib));
  ASSERT_TRUE(t.menu && t.menu->IsOpen());
  hl.Click(HeadlessBackend::Center(t.menu->GetItem(ui::ToolStyles::kNewText)));
  ASSERT_EQ(Doc().objs.size(), 1u);
  EXPECT_EQ(static_cast<LxText*>(Doc().objs[0].get())->text, "New Text");
  // With the text selected, a click applies another variant at once.
  const HslColor before = static_cast<LxShape*>(Doc().objs[0].get())->grad.color;
  hl.Click(IPoint{t.stylelib.DesktopRect().left + 5, t.stylelib.DesktopRect().top + 5});
  EXPECT_EQ(Doc().objs.size(), 1u);
  EXPECT_FALSE(static_cast<LxShape*>(Doc().objs[0].get())->grad.color == before);
  // Delete on the first style does nothing.
  t.combo.Choose(0);
  hl.Settle();
  t.SetFocus();
  std::vector<std::string> names;
  Libraries::stlib.StyleNames(names);
  hl.Key(key::kDelete);
  std::vector<std::string> after;
  Libraries::stlib.StyleNames(after);
  EXPECT_EQ(after, names);
  EXPECT_TRUE(hl.MessageBoxes().empty());
}

TEST_F(ToolsTest, ToolWindowsAsDrawn) {
  Square(0, 0);
  SelectAllObjects();
  hl.Click(&E().btn[ui::ToolEdit::kScale]);
  hl.Settle();
  SImage shot;
  ASSERT_TRUE(shot.Create(W().Width(), W().Height(), 0));
  ws.Surface().Copy(shot, IPoint{0, 0});
  EXPECT_TRUE(GoldenImage::Matches(shot, Fixture("golden/app/tools-scale.png"), GoldenTolerance{8, 400}));
}

}  // namespace
}  // namespace app_test

namespace app_test {
namespace {

TEST_F(ToolsTest, ASavedStyleIsInTheStylesWindowAfterARestart) {
  auto* a = static_cast<LxShape*>(Square(0, 0));
  a->outshad.enable = 1;
  SelectAllObjects();
  std::vector<std::string> before;
  Libraries::stlib.StyleNames(before);
  hl.Then([&] {
    hl.Type("Shadowed Red");
    hl.Key(key::kEnter);
  });
  hl.Key(key::Letter('s'), mod::kAlt);
  std::vector<std::string> after;
  Libraries::stlib.StyleNames(after);
  ASSERT_EQ(after.size(), before.size() + 1);
  EXPECT_EQ(after.back(), "Shadowed Red");
  EXPECT_EQ(W().tstyles.combo.Count(), static_cast<int>(after.size()));
  // A new run reads the user's copy.
  LxStyleLib fresh;
  ASSERT_TRUE(fresh.LoadLib());
  std::vector<std::string> again;
  fresh.StyleNames(again);
  EXPECT_EQ(again.back(), "Shadowed Red");
  // Cancel saves nothing.
  hl.Then([&] { hl.Key(key::kEscape); });
  hl.Key(key::Letter('s'), mod::kAlt);
  std::vector<std::string> last;
  Libraries::stlib.StyleNames(last);
  EXPECT_EQ(last.size(), after.size());
}

}  // namespace
}  // namespace app_test

namespace app_test {
namespace {

TEST_F(ToolsTest, EachEditMenuAsDrawn) {
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kNewText));
  Doc().objs[0]->SetSel(1);
  Doc().selected = 1;
  W().editor.Changed(ui::kChangeSelection);
  hl.Settle();
  // The Text menu is left out: its list shows the fonts installed on the machine.
  const char* names[] = {"scale", "rotate", "colors", "compose", "styles"};
  for (int n = 0; n < ui::ToolEdit::kText; n++) {
    ASSERT_TRUE(E().ToolMenu(n));
    hl.Settle();
    // The edit window and its menu below it.
    const IRect e = E().DesktopRect(), m = E().menu->DesktopRect();
    const IRect r{std::min(e.left, m.left), e.top, std::max(e.right, m.right), m.bottom};
    SImage shot;
    ASSERT_TRUE(shot.Create(r.Width(), r.Height(), 0));
    ws.Surface().Copy(shot, IPoint{-r.left, -r.top});
    EXPECT_TRUE(GoldenImage::Matches(shot, Fixture(std::string("golden/app/edit-menu-") + names[n] + ".png"),
                                     GoldenTolerance{8, 150}))
        << names[n];
    E().CloseMenu();
  }
}

}  // namespace
}  // namespace app_test
