// The canvas: rulers, scroll ranges, selection by clicks and bands, dragging, nudging,
// typing, the context menu and zooming about the cursor.
#include <gtest/gtest.h>

#include "AppTestUtil.h"
#include "ui/canvas/Snapper.h"
#include "scene/LxText.h"
#include "scene/ShapeFixtures.h"
#include "support/GoldenImage.h"
#include "ui/canvas/Ruler.h"
#include "ui/controls/drawn/ViewScroll.h"
#include "ui/controls/menu/SMenu.h"

namespace app_test {
namespace {

TEST(Ruler, StepsAndLabels) {
  const struct {
    float scale;
    double step, g;
  } steps[] = {{1.0f, 50, 10}, {8.0f, 5, 8}, {0.25f, 200, 10}, {2.0f, 20, 8}, {0.1f, 500, 10}};
  for (const auto& s : steps) {
    ui::Ruler r;
    r.SetScale(s.scale, 100);
    EXPECT_DOUBLE_EQ(r.step, s.step) << s.scale;
    EXPECT_NEAR(r.g, s.g, 1e-5) << s.scale;
    EXPECT_FALSE(r.SetScale(s.scale, 100)) << "unchanged";
  }
  ui::Ruler r;
  r.SetScale(1.0f, 95);  // ticks every 10 pixels from the origin at 95
  EXPECT_EQ(r.k, 9);
  EXPECT_DOUBLE_EQ(r.off, 5);
  const struct {
    double v;
    const char* text;
  } labels[] = {{12.5, "12.5"}, {100, "100"}, {0, "0"}, {-0.001, "0"}, {-50, "-50"}, {0.25, "0.25"}};
  for (const auto& l : labels) EXPECT_EQ(ui::Ruler::Label(l.v), l.text);
}

class CanvasTest : public AppTest {
 protected:
  void SetUp() override { ASSERT_TRUE(Start()); }
  ui::MainView& V() { return W().view; }
  // A square of side 100 centred at document (x, y), added on top.
  LxObj* Square(float x, float y, const std::string& name = "") {
    Doc().objs.push_back(SquareShape(100, x, y));
    Doc().objs.back()->objname = name;
    Doc().Invalidate();
    hl.Settle();
    return Doc().objs.back().get();
  }
  // The desktop point of a document point.
  IPoint At(float x, float y) {
    hl.Settle();
    const IPoint o = V().ToDesktop(V().Origin());
    return IPoint{o.x + static_cast<int>(std::lround(x * Doc().zoom)), o.y + static_cast<int>(std::lround(y * Doc().zoom))};
  }
  std::vector<LxObj*> Selected() {
    std::vector<LxObj*> s;
    for (auto& o : Doc().objs)
      if (o->selected) s.push_back(o.get());
    return s;
  }
  void Click(IPoint p, unsigned mods = 0) {
    hl.Click(p, mods);
    hl.Advance(WindowSystem::kDoubleClickMs + 1);
  }
  void Drag(IPoint a, IPoint b) {
    hl.MouseMove(a);
    hl.MouseDown(a);
    hl.MouseMove(IPoint{(a.x + b.x) / 2, (a.y + b.y) / 2}, mod::kLeftButton);
    hl.MouseMove(b, mod::kLeftButton);
    hl.MouseUp(b);
    hl.Advance(WindowSystem::kDoubleClickMs + 1);
  }
  static float X(const LxObj* o) { return o->transform.m[3][0]; }
  static float Y(const LxObj* o) { return o->transform.m[3][1]; }
};

TEST_F(CanvasTest, TheOriginSitsInTheMiddleOfTheView) {
  EXPECT_EQ(V().Origin(), (IPoint{V().Width() / 2, V().Height() / 2}));
  // A document smaller than the view cannot be scrolled.
  EXPECT_EQ(W().hscr.Min(), 0);
  EXPECT_EQ(W().hscr.Max(), 0);
  EXPECT_EQ(W().vscr.Max(), 0);
  EXPECT_FALSE(W().hscr.thumb.enabled);
  EXPECT_FALSE(W().vscr.first.enabled);
  // The rulers follow the origin at the view scale.
  EXPECT_EQ(W().hrul.origin, V().Origin().x);
  EXPECT_DOUBLE_EQ(W().hrul.g, 10);
}

TEST_F(CanvasTest, ScrollRangesFollowZoomAndTheArrowsScroll) {
  Doc().fixed = 1;
  W().ScaleClick(400);  // the 800 x 600 page is 3200 x 2400
  hl.Settle();
  const int dx = V().Width(), dy = V().Height();
  EXPECT_EQ(W().hscr.Min(), dx / 2 - 1600);
  EXPECT_EQ(W().hscr.Max(), 1600 - dx / 2);
  EXPECT_EQ(W().vscr.Min(), dy / 2 - 1200);
  EXPECT_EQ(W().vscr.Max(), 1200 - dy / 2);
  EXPECT_DOUBLE_EQ(W().hrul.step, 10);
  hl.Click(&W().hscr.first);  // left: the design moves right
  EXPECT_EQ(W().hscr.Pos(), 100);
  EXPECT_EQ(V().Origin().x, dx / 2 + 100);
  EXPECT_EQ(W().hrul.origin, dx / 2 + 100);
  EXPECT_FLOAT_EQ(W().hscr.Fraction(), 1.0f - (100.0f - W().hscr.Min()) / (W().hscr.Max() - W().hscr.Min()));
  hl.Wheel(Mid(V()), 120);  // the wheel scrolls up by half a step
  EXPECT_EQ(W().vscr.Pos(), 50);
  W().ResetZoom();
  hl.Settle();
  EXPECT_EQ(W().hscr.Pos(), 0);
  EXPECT_EQ(V().Origin(), (IPoint{dx / 2, dy / 2}));
}

TEST_F(CanvasTest, AnUnfixedPageHoldsTheDesignAtEveryZoomAndAfterAnOpen) {
  auto holds = [&](const char* when) {
    hl.Settle();
    const IRect d = Doc().ExportRect(Doc().zoom).Moved(V().Origin().x, V().Origin().y);
    const IRect& c = V().canvas;
    EXPECT_TRUE(c.left <= d.left && c.top <= d.top && d.right <= c.right && d.bottom <= c.bottom)
        << when << ": page " << c.left << "," << c.top << " - " << c.right << "," << c.bottom;
  };
  Doc().fixed = 0;
  Square(0, 0);
  holds("shown first");
  for (int z : {200, 400, 50}) {
    W().ScaleClick(z);
    holds("zoomed");
  }
  // A larger design replaces it (as an open does): the page is made for it.
  Doc().objs.clear();
  Doc().objs.push_back(SquareShape(700, 0, 0));
  Doc().Invalidate();
  W().editor.Changed(ui::kChangeContent | ui::kChangeReplaced);
  holds("opened");
}

TEST_F(CanvasTest, ADragSnapsToAnotherObjectUnlessAltOrTheSettingSaysNo) {
  // Squares of side 100 at x = 0 and x = 300: dragging the first 196 pixels across
  // brings its right edge 4 pixels short of the second's left edge.
  const struct {
    unsigned mods;
    bool snap_on;
    float x;  // where the first square's centre ends
  } cases[] = {{0, true, 200}, {mod::kAlt, true, 196}, {0, false, 196}};
  for (const auto& c : cases) {
    Doc().objs.clear();
    LxObj* a = Square(0, 0, "a");
    Square(300, 0, "b");
    ui::Snapper::SetEnabled(c.snap_on);
    const IPoint from = At(0, 0), to = At(196, 0);
    hl.MouseMove(from);
    hl.MouseDown(from);
    hl.MouseMove(IPoint{from.x + 20, from.y}, mod::kLeftButton | c.mods);
    hl.MouseMove(to, mod::kLeftButton | c.mods);
    // While the snap holds, its guide is drawn between the squares' facing edges.
    const IPoint guide = At(250, 40);
    if (c.x == 200) EXPECT_EQ(*ws.Surface().Pixel(guide.x, guide.y) | 0xFF000000u, ui::MainView::kGuideColour);
    hl.MouseUp(to, c.mods);
    hl.Advance(WindowSystem::kDoubleClickMs + 1);
    EXPECT_NEAR(X(a), c.x, 0.01) << c.mods << " " << c.snap_on;
  }
  ui::Snapper::SetEnabled(true);
}

TEST_F(CanvasTest, ClicksCycleThroughStackedObjects) {
  LxObj* bottom = Square(0, 0, "bottom");
  LxObj* middle = Square(10, 10, "middle");
  LxObj* top = Square(20, 20, "top");
  const IPoint p = At(15, 15);
  for (LxObj* want : {top, middle, bottom, top}) {
    Click(p);
    EXPECT_EQ(Selected(), std::vector<LxObj*>{want}) << want->objname;
  }
  // Ctrl keeps the selection and adds the next unselected object under the point.
  Click(p, mod::kCtrl);
  EXPECT_EQ(Selected(), (std::vector<LxObj*>{middle, top}));
  // A click on empty canvas selects nothing.
  Click(At(300, 250));
  EXPECT_TRUE(Selected().empty());
  EXPECT_FALSE(Doc().IsSel());
}

TEST_F(CanvasTest, ABandSelectsWhatItTouches) {
  LxObj* a = Square(-200, 0);
  LxObj* b = Square(0, 0);
  LxObj* c = Square(200, 0);
  Click(At(-200, 0));
  ASSERT_EQ(Selected(), std::vector<LxObj*>{a});
  // From empty canvas above b to just inside c's left edge: the press on empty
  // canvas clears the selection, the band selects b and c.
  Drag(At(-20, -120), At(155, 10));
  EXPECT_EQ(Selected(), (std::vector<LxObj*>{b, c}));
  Drag(At(-20, -120), At(20, -45));  // touches b's top edge only
  EXPECT_EQ(Selected(), std::vector<LxObj*>{b});
  Drag(At(-20, -120), At(20, -51));  // ends a pixel short of it
  EXPECT_TRUE(Selected().empty());
}

TEST_F(CanvasTest, DraggingMovesTheSelectionWithOneUndoStep) {
  LxObj* a = Square(0, 0);
  LxObj* b = Square(200, 0);
  W().ScaleClick(200);
  Click(At(0, 0));
  Click(At(200, 0), mod::kCtrl);
  ASSERT_EQ(Selected().size(), 2u);
  const bool could_undo = Doc().CanUndo();
  // 100 view pixels at 200 % are 50 document units.
  const IPoint from = At(0, 0);
  Drag(from, IPoint{from.x + 100, from.y + 40});
  EXPECT_FLOAT_EQ(X(a), 50);
  EXPECT_FLOAT_EQ(Y(a), 20);
  EXPECT_FLOAT_EQ(X(b), 250);
  EXPECT_TRUE(Doc().CanUndo());
  hl.Key(key::Letter('z'), mod::kCtrl);
  EXPECT_FLOAT_EQ(X(Doc().objs[0].get()), 0);
  EXPECT_FLOAT_EQ(X(Doc().objs[1].get()), 200);
  EXPECT_EQ(Doc().CanUndo(), could_undo);
  // Over the selection the cursor shows it can be moved; elsewhere it is the arrow.
  Click(At(150, 120));  // empty canvas: nothing selected
  hl.MouseMove(At(0, 0));
  EXPECT_EQ(hl.ShownCursor(), Cursor::kArrow);
  Click(At(0, 0));
  hl.MouseMove(At(1, 1));
  EXPECT_EQ(hl.ShownCursor(), Cursor::kMove);
  hl.MouseMove(At(150, 120));
  EXPECT_EQ(hl.ShownCursor(), Cursor::kArrow);
  // A press and release that does not move changes nothing.
  Click(At(0, 0));
  EXPECT_FLOAT_EQ(X(Doc().objs[0].get()), 0);
}

TEST_F(CanvasTest, ArrowKeysNudgeWithOneUndoStepPerBurst) {
  LxObj* a = Square(0, 0);
  Click(At(0, 0));
  const bool before = Doc().CanUndo();
  hl.Key(key::kRight);
  hl.Key(key::kRight);
  hl.Key(key::kDown, mod::kShift);
  hl.Advance(ui::MainView::kBurstMs + 100);
  EXPECT_FLOAT_EQ(X(a), 2);
  EXPECT_FLOAT_EQ(Y(a), 10);
  ASSERT_TRUE(Doc().CanUndo());
  hl.Key(key::Letter('z'), mod::kCtrl);
  EXPECT_FLOAT_EQ(X(Doc().objs[0].get()), 0);
  EXPECT_FLOAT_EQ(Y(Doc().objs[0].get()), 0);
  EXPECT_EQ(Doc().CanUndo(), before);
}

TEST_F(CanvasTest, TypingIntoTheFocusedText) {
  ASSERT_TRUE(W().RunCommand(ui::Cmd::kNewText));
  hl.Settle();
  auto* t = static_cast<LxText*>(Doc().objs[0].get());
  Click(At(0, 0));
  ASSERT_EQ(Doc().GetFocusText(), t);
  hl.Key(key::kEnd);
  hl.Type("ü€");
  hl.Key(key::kBackspace);
  hl.Type("!");
  hl.Key(key::kHome);
  hl.Key(key::kDelete);
  hl.Key(key::kRight);
  hl.Type("é");
  EXPECT_EQ(t->text, "eéw Text Lineü!");
  // One undo step for the burst of typing.
  hl.Advance(ui::MainView::kBurstMs + 1);
  hl.Key(key::Letter('z'), mod::kCtrl);
  EXPECT_EQ(static_cast<LxText*>(Doc().objs[0].get())->text, "New Text Line");
}

TEST_F(CanvasTest, ContextMenuListsWhatIsUnderThePoint) {
  Square(0, 0, "a name of twenty-five chr");
  Square(10, 0, "");
  const IPoint p = At(5, 0);
  hl.RightClick(p);
  ASSERT_TRUE(V().menu && V().menu->IsOpen());
  ui::SMenu& m = *V().menu;
  EXPECT_TRUE(m.HasId(ui::CmdId(ui::Cmd::kNewText)));
  EXPECT_TRUE(m.HasId(ui::CmdId(ui::Cmd::kSelectAll)));
  EXPECT_FALSE(m.HasId(ui::CmdId(ui::Cmd::kDuplicate)));
  ASSERT_NE(m.GetItem(ui::MainView::kFirstObject), nullptr);
  // 25 characters: "Shape ", the first 11 of the name and "...".
  EXPECT_EQ(m.GetItem(ui::MainView::kFirstObject)->Text(), "Shape a name of t...");
  EXPECT_EQ(m.GetItem(ui::MainView::kFirstObject + 1)->Text(), "Shape unnamed");
  // Choosing the bottom one selects it alone.
  hl.Click(HeadlessBackend::Center(m.GetItem(ui::MainView::kFirstObject)));
  EXPECT_EQ(Selected(), std::vector<LxObj*>{Doc().objs[0].get()});
  hl.RightClick(p);
  ui::SMenu& m2 = *V().menu;
  EXPECT_TRUE(m2.HasId(ui::CmdId(ui::Cmd::kDuplicate)));
  EXPECT_TRUE(m2.HasId(ui::CmdId(ui::Cmd::kBringToFront)));
  EXPECT_FALSE(m2.HasId(ui::CmdId(ui::Cmd::kSendToBack)));
  EXPECT_FALSE(m2.HasId(ui::CmdId(ui::Cmd::kGroup)));
  EXPECT_TRUE(m2.HasId(ui::CmdId(ui::Cmd::kSaveStyle)));
  // Center puts the selection's centre on the canvas centre, as one undo step.
  Doc().objs[0]->transform = Matrix4::Scaling(100, 100) * Matrix4::Translation(60, -30);
  Doc().Invalidate();
  hl.Click(HeadlessBackend::Center(m2.GetItem(ui::CmdId(ui::Cmd::kCenter))));
  EXPECT_NEAR(X(Doc().objs[0].get()), 0, 1);
  EXPECT_NEAR(Y(Doc().objs[0].get()), 0, 1);
}

TEST_F(CanvasTest, CtrlWheelZoomsAboutTheCursor) {
  Doc().fixed = 1;
  hl.Settle();
  const IPoint p = At(100, 50);
  hl.Wheel(p, 120, mod::kCtrl);
  EXPECT_EQ(W().nscale, 200);
  const IPoint q = At(100, 50);
  EXPECT_NEAR(q.x, p.x, 1);
  EXPECT_NEAR(q.y, p.y, 1);
}

TEST_F(CanvasTest, TheRulersMarkThePointerWhileItIsOverTheView) {
  ui::Ruler& across = W().hrul;
  ui::Ruler& down = W().vrul;
  // Whether a ruler shows its marker colour at a view position along it.
  auto marked = [&](const ui::Ruler& r, int at) {
    hl.Settle();
    const bool vertical = &r == &down;
    const IPoint p = r.ToDesktop(vertical ? IPoint{r.Width() / 2, at + ui::Ruler::kOffset} : IPoint{at, r.Height() / 2});
    const uint32_t* px = ws.Surface().Pixel(p.x, p.y);
    return px && (*px & 0xFFFFFFu) == ui::Ruler::kMarker;
  };
  Doc().fixed = 1;  // a page smaller than the view, with desk around it
  Doc().Invalidate();
  hl.Settle();
  const IRect page = V().canvas;
  ASSERT_GT(page.left, 10);
  const IPoint points[] = {{(page.left + page.right) / 2, (page.top + page.bottom) / 2},  // on the page
                           {page.left / 2, page.top / 2},                                  // the desk
                           {V().Width() - 3, V().Height() - 3}};                           // its far corner
  for (const IPoint p : points) {
    hl.MouseMove(V().ToDesktop(p));
    EXPECT_EQ(across.marker, p.x);
    EXPECT_EQ(down.marker, p.y);
    EXPECT_TRUE(marked(across, p.x)) << p.x << "," << p.y;
    EXPECT_TRUE(marked(down, p.y)) << p.x << "," << p.y;
    EXPECT_FALSE(marked(across, p.x + 3));
  }
  // Off the view, onto the band above it: both markers go.
  const IPoint last = points[2];
  hl.MouseMove(Mid(W().bbar[1]));
  EXPECT_EQ(across.marker, -1);
  EXPECT_EQ(down.marker, -1);
  EXPECT_FALSE(marked(across, last.x));
  EXPECT_FALSE(marked(down, last.y));
  // Over a ruler itself, that ruler marks the pointer.
  hl.MouseMove(across.ToDesktop(IPoint{123, 10}));
  EXPECT_TRUE(marked(across, 123));
  hl.MouseMove(down.ToDesktop(IPoint{10, 140}));
  EXPECT_TRUE(marked(down, 140 - ui::Ruler::kOffset));
  EXPECT_FALSE(marked(across, 123));
}

TEST_F(CanvasTest, RulersAndScrollBarsAsDrawn) {
  Doc().fixed = 1;
  Square(0, 0);
  W().ScaleClick(200);
  hl.Click(&W().hscr.second);
  hl.Click(&W().vscr.first);
  hl.MouseMove(At(50, 50));
  hl.Settle();
  const IRect r = W().DesktopRect();
  SImage shot;
  ASSERT_TRUE(shot.Create(r.Width(), r.Height(), 0));
  ws.Surface().Copy(shot, IPoint{0, 0});
  EXPECT_TRUE(GoldenImage::Matches(shot, Fixture("golden/app/canvas-200.png"), GoldenTolerance{8, 200}));
}

}  // namespace
}  // namespace app_test
