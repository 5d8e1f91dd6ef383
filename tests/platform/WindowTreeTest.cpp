// The window tree: creation rules, composition into the main window's surface,
// z-order, hit testing and destruction.
#include "PlatformTestUtil.h"

namespace plat_test {
namespace {

// Each window gets its own colour, so a pixel read from the surface shows which window is on top
// at that point.
constexpr uint32_t kM = RGB_MAKE(10, 20, 30);
constexpr uint32_t kA = RGB_MAKE(200, 0, 0);
constexpr uint32_t kA1 = RGB_MAKE(0, 200, 0);
constexpr uint32_t kB = RGB_MAKE(0, 0, 200);
constexpr uint32_t kT = RGB_MAKE(250, 250, 0);
constexpr uint32_t kP = RGB_MAKE(0, 250, 250);

TEST_F(PlatformTest, ComposesOverlappingWindowsIntoTheSurface) {
  TestWindow m("m", &log, kM), a("a", &log, kA), a1("a1", &log, kA1), b("b", &log, kB);
  TestWindow t("t", &log, kT), p("p", &log, kP);
  ASSERT_TRUE(m.Make(WindowKind::kMain, nullptr, {0, 0, 200, 150}));
  ASSERT_TRUE(a.Make(WindowKind::kChild, &m, {10, 10, 60, 60}));
  // a1's rect is relative to a, so it starts at desktop (40,40) and is clipped at a's edge of 60.
  // That is why (59,59) is a1 and (62,62) falls through to m.
  ASSERT_TRUE(a1.Make(WindowKind::kChild, &a, {30, 30, 80, 80}));  // reaches beyond a
  ASSERT_TRUE(b.Make(WindowKind::kChild, &m, {50, 0, 120, 30}));   // later: above a
  ASSERT_TRUE(t.Make(WindowKind::kTool, &m, {100, 20, 180, 100}));
  // The popup reaches past the 200x150 surface, and only its part inside the surface is composed,
  // so (199,149) shows it.
  ASSERT_TRUE(p.Make(WindowKind::kPopup, &t, {170, 120, 260, 200}));  // beyond the main window
  hl.Settle();
  ASSERT_EQ(ws.Surface().w, 200);
  ASSERT_EQ(ws.Surface().h, 150);

  struct Case {
    int x, y;
    uint32_t colour;
  };
  const Case cases[] = {
      {5, 5, kM},      {20, 20, kA},   {45, 45, kA1},   {59, 59, kA1},  {62, 62, kM},
      {55, 15, kB},    {105, 25, kT},  {150, 90, kT},   {190, 130, kP}, {199, 149, kP},
      {130, 110, kM},  {119, 10, kB},  {179, 99, kT},   {180, 100, kM},
  };
  // The edge cases show that right and bottom edges are excluded: (179,99) is inside t, while
  // (180,100) is outside both t and p.
  for (const Case& c : cases) EXPECT_EQ(At(c.x, c.y), c.colour) << c.x << "," << c.y;
  // Windows are composed opaque whatever their alpha byte.
  EXPECT_EQ(*ws.Surface().Pixel(20, 20) >> 24, 255u);

  t.Show(false);
  p.MoveTo({0, 100});
  a.Destroy();
  hl.Settle();
  // Hiding t uncovers b, which spans x 50 to 120.
  EXPECT_EQ(At(105, 25), kB);
  EXPECT_EQ(At(190, 130), kM);
  // p moved to (0,100), so it now shows at (5,105), and m shows at its old place.
  EXPECT_EQ(At(5, 105), kP);
  EXPECT_EQ(At(45, 45), kM);
  // Destroying a also removed its child a1.
  EXPECT_FALSE(a1.Exists());
}

TEST_F(PlatformTest, RepaintsOnlyWhatWasInvalidated) {
  TestWindow m("m", &log, kM), a("a", &log, kA), b("b", &log, kB);
  ASSERT_TRUE(m.Make(WindowKind::kMain, nullptr, {0, 0, 100, 100}));
  ASSERT_TRUE(a.Make(WindowKind::kChild, &m, {0, 0, 50, 50}));
  ASSERT_TRUE(b.Make(WindowKind::kChild, &m, {50, 0, 100, 50}));
  hl.Settle();
  ASSERT_EQ(a.paints, 1);
  ASSERT_EQ(b.paints, 1);
  a.colour = kA1;
  a.Invalidate();
  // Invalidate only marks the window. The surface keeps the old colour until Settle runs the
  // paint.
  EXPECT_EQ(At(10, 10), kA);  // later, not now
  hl.Settle();
  EXPECT_EQ(At(10, 10), kA1);
  EXPECT_EQ(a.paints, 2);
  // b was not invalidated, so its paint count is unchanged.
  EXPECT_EQ(b.paints, 1);
  // Now: painted and composed before the call returns.
  b.colour = kT;
  b.RedrawNow();
  EXPECT_EQ(At(60, 10), kT);
  // A new size needs a new paint.
  b.Move({50, 0, 90, 60});
  hl.Settle();
  EXPECT_EQ(b.paints, 3);
  EXPECT_EQ(At(60, 55), kT);
  EXPECT_EQ(At(95, 10), kM);
}

TEST_F(PlatformTest, CreationRules) {
  TestWindow m("m", &log), m2("m2", &log), c("c", &log), gone("gone", &log), d("d", &log);
  // A child needs a parent.
  EXPECT_FALSE(c.Make(WindowKind::kChild, nullptr, {0, 0, 10, 10}));
  ASSERT_TRUE(m.Make(WindowKind::kMain, nullptr, {0, 0, 300, 200}));
  // Only one main window may exist.
  EXPECT_FALSE(m2.Make(WindowKind::kMain, nullptr, {0, 0, 10, 10}));
  EXPECT_FALSE(m.Make(WindowKind::kMain, nullptr, {0, 0, 10, 10}));  // exists already
  ASSERT_TRUE(gone.Make(WindowKind::kChild, &m, {0, 0, 10, 10}));
  gone.Destroy();
  // A destroyed window cannot be a parent.
  EXPECT_FALSE(c.Make(WindowKind::kChild, &gone, {0, 0, 10, 10}));

  // A child placed in desktop pixels; a tool window without an owner is the main
  // window's.
  TestWindow t("t", &log);
  ASSERT_TRUE(t.Make(WindowKind::kTool, nullptr, {100, 50, 200, 150}));
  // A tool window created without an owner gets the main window as its owner.
  EXPECT_EQ(t.Owner(), &m);
  ASSERT_TRUE(c.Make(WindowKind::kChild, &t, {110, 60, 130, 70}, 0,
                     style::kVisible | style::kDesktopCoords));
  // With kDesktopCoords, the rect is taken in desktop pixels and stored relative to the parent. t
  // starts at (100,50), so (110,60,130,70) becomes (10,10,30,20).
  EXPECT_EQ(c.Rect(), (IRect{10, 10, 30, 20}));
  EXPECT_EQ(c.DesktopRect(), (IRect{110, 60, 130, 70}));
  // Converting adds the desktop top-left (110,60), so (1,2) becomes (111,62), and the reverse
  // subtracts it.
  EXPECT_EQ(c.ToDesktop({1, 2}), (IPoint{111, 62}));
  EXPECT_EQ(c.FromDesktop({111, 62}), (IPoint{1, 2}));
  EXPECT_EQ(c.TopLevel(), &t);
  // Ownership follows the chain from c through t to m. It runs one way only.
  EXPECT_TRUE(c.IsOwnedBy(&m));
  EXPECT_FALSE(m.IsOwnedBy(&c));

  // The object can make a window again once its window is gone, under a new handle.
  WinId old = gone.Handle();
  ASSERT_TRUE(gone.Make(WindowKind::kChild, &m, {0, 0, 10, 10}, 7));
  // The new window gets a different handle, and the old handle no longer finds any window.
  EXPECT_NE(gone.Handle(), old);
  EXPECT_EQ(m.FindChild(7), &gone);
  EXPECT_EQ(ws.Find(old), nullptr);
  (void)d;
}

TEST_F(PlatformTest, DestroyTakesChildrenAndOwnedWindowsAlong) {
  TestWindow m("m", &log), c("c", &log), g("g", &log), t("t", &log), other("o", &log);
  ASSERT_TRUE(m.Make(WindowKind::kMain, nullptr, {0, 0, 300, 200}));
  ASSERT_TRUE(c.Make(WindowKind::kChild, &m, {0, 0, 100, 100}));
  ASSERT_TRUE(g.Make(WindowKind::kChild, &c, {0, 0, 10, 10}));
  ASSERT_TRUE(t.Make(WindowKind::kTool, &g, {150, 10, 200, 60}));  // owned by a grandchild
  ASSERT_TRUE(other.Make(WindowKind::kTool, &m, {150, 100, 200, 150}));
  log.Clear();
  c.Destroy();
  // The tool window owned by the grandchild is destroyed first, then c, then its child g. The
  // unrelated tool window survives.
  EXPECT_EQ(log.Join(), "t:destroy c:destroy g:destroy");
  EXPECT_FALSE(c.Exists());
  EXPECT_FALSE(g.Exists());
  EXPECT_FALSE(t.Exists());
  EXPECT_TRUE(other.Exists());
  EXPECT_TRUE(m.Children().empty());
}

TEST_F(PlatformTest, WindowsMayDeleteThemselvesWhenGone) {
  // As a modeless dialog does: the object goes with its window.
  struct SelfDeleting : TestWindow {
    using TestWindow::TestWindow;
    int* deleted;
    // delete this ends the object, so nothing may touch its members after this call.
    void OnDestroyed() override {
      (*deleted)++;
      delete this;
    }
    intptr_t OnMessage(const Message& m) override {
      if (m.what == U(1)) Close();
      return 0;
    }
  };
  int deleted = 0;
  TestWindow m("m", &log);
  ASSERT_TRUE(m.Make(WindowKind::kMain, nullptr, {0, 0, 200, 200}));
  // These objects are on the heap because each deletes itself in OnDestroyed. The dialog plus its
  // three children account for the expected count of 4.
  auto* dlg = new SelfDeleting("dlg", &log);
  dlg->deleted = &deleted;
  ASSERT_TRUE(dlg->Make(WindowKind::kDialog, &m, {10, 10, 100, 100}, 0,
                        style::kVisible | style::kDialogKeys));
  for (int i = 0; i < 3; i++) {
    auto* child = new SelfDeleting("c", &log);
    child->deleted = &deleted;
    ASSERT_TRUE(child->Make(WindowKind::kChild, dlg, {0, 10 * i, 10, 10 * i + 10}, 50 + i));
  }
  const WinId h = dlg->Handle();
  // Clicks the middle child, which FindDeep finds below the dialog. The log shows the click
  // landing at (5,5) in the child's own 10x10 coordinates.
  hl.Click(dlg->FindDeep(51));
  EXPECT_NE(log.Join().find("c:down(5,5)"), std::string::npos);
  // Posting defers the message, so Close in OnMessage runs during Settle and takes the children
  // along with the dialog.
  dlg->Post(U(1));
  hl.Settle();
  EXPECT_EQ(deleted, 4);
  EXPECT_EQ(ws.Find(h), nullptr);
  // Once the dialog is gone, activation returns to the main window.
  EXPECT_EQ(ws.Active(), &m);
  // A creation that fails deletes nothing it should not.
  auto* late = new SelfDeleting("late", &log);
  late->deleted = &deleted;
  // The failed Make never reached OnDestroyed, so the test still owns the object, deletes it by
  // hand, and the count stays at 4.
  EXPECT_FALSE(late->Make(WindowKind::kChild, nullptr, {0, 0, 1, 1}));
  delete late;
  EXPECT_EQ(deleted, 4);
}

TEST_F(PlatformTest, ActivationRaisesWithOwnedWindowsAbove) {
  TestWindow m("m", &log, kM), t1("t1", &log, kA), to("to", &log, kA1), t2("t2", &log, kB);
  ASSERT_TRUE(m.Make(WindowKind::kMain, nullptr, {0, 0, 300, 200}));
  ASSERT_TRUE(t1.Make(WindowKind::kTool, &m, {10, 10, 110, 110}));
  ASSERT_TRUE(to.Make(WindowKind::kTool, &t1, {100, 100, 140, 140}));
  ASSERT_TRUE(t2.Make(WindowKind::kTool, &m, {50, 50, 150, 150}));
  hl.Settle();
  // Tool windows stack above m in creation order, with "to" directly above its owner t1. t2,
  // created last, is the active window.
  EXPECT_EQ(ws.ZOrder(), (std::vector<Window*>{&m, &t1, &to, &t2}));
  EXPECT_EQ(ws.Active(), &t2);
  EXPECT_EQ(At(60, 60), kB);
  EXPECT_EQ(ws.WindowAt({60, 60}), &t2);

  // t1 rises together with "to", which stays directly above its owner.
  hl.Click({20, 20});  // t1 comes up, with the window it owns above it
  EXPECT_EQ(ws.ZOrder(), (std::vector<Window*>{&m, &t2, &t1, &to}));
  EXPECT_EQ(ws.Active(), &t1);
  EXPECT_EQ(At(60, 60), kA);
  EXPECT_EQ(At(120, 120), kA1);
  EXPECT_EQ(ws.WindowAt({145, 145}), &t2);
  EXPECT_EQ(ws.WindowAt({250, 180}), &m);
  // x 300 is the main window's excluded right edge, so no window is found there.
  EXPECT_EQ(ws.WindowAt({300, 10}), nullptr);
}

TEST_F(PlatformTest, MainWindowFollowsTheNativeWindow) {
  struct Main : TestWindow {
    using TestWindow::TestWindow;
    std::vector<IRect> sizes;
    void OnSize(int w, int h) override { sizes.push_back(IRect{0, 0, w, h}); }
  } m("m", &log, kM);
  CreateParams p;
  p.kind = WindowKind::kMain;
  p.rect = {0, 0, 750, 500};
  p.text = "Zenka Logo Designer";
  // Flags 0 leaves out kVisible, so the native window opens without being shown.
  p.flags = 0;
  ASSERT_TRUE(m.Create(p));
  EXPECT_TRUE(hl.MainOpen());
  EXPECT_FALSE(hl.MainShown());
  EXPECT_EQ(hl.MainTitle(), "Zenka Logo Designer");
  m.SetText("Zenka Logo Designer: New Project");
  EXPECT_EQ(hl.MainTitle(), "Zenka Logo Designer: New Project");
  m.SetMinSize(750, 500);
  m.Maximize();
  EXPECT_TRUE(hl.MainMaximised());
  // The new size comes later, as the window manager's event.
  EXPECT_EQ(ws.Surface().w, 750);
  hl.Settle();
  // The maximised size arrives only when Settle processes the event, and then the surface takes
  // the screen's size.
  EXPECT_EQ(ws.Surface().w, hl.Screen().width);
  EXPECT_EQ(ws.Surface().h, hl.Screen().height);
  m.Move({0, 0, 600, 400});  // below the minimum size
  // The request for 600x400 leaves the window at 750x500, the minimum set above.
  EXPECT_EQ(m.Rect(), (IRect{0, 0, 750, 500}));
  m.Move({0, 0, 900, 640});
  EXPECT_EQ(m.Rect(), (IRect{0, 0, 900, 640}));
  // OnSize receives the accepted size.
  EXPECT_EQ(m.sizes.back(), (IRect{0, 0, 900, 640}));
  hl.Settle();
  EXPECT_EQ(At(899, 639), kM);

  // The desktop's close box: the default closes, and the program ends.
  hl.CloseRequest();
  EXPECT_FALSE(m.Exists());
  EXPECT_FALSE(hl.MainOpen());
  // Closing the main window sets the quitting state.
  EXPECT_TRUE(ws.Quitting());
}

}  // namespace
}  // namespace plat_test
