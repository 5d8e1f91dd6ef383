// Mouse and keys: capture, leave tracking, double clicks, the wheel, the main
// window's shortcuts, keyboard focus and tab order, disabled windows, cursors.
#include "PlatformTestUtil.h"

namespace plat_test {
namespace {

class InputTest : public PlatformTest {
 protected:
  // Child a spans (10,10)-(60,60) with id 1 and b spans (100,10)-(150,60) with id 2. Settling and
  // clearing the log gives each test an empty log. Logged points are relative to the window, so
  // (20,20) is reported to a as (10,10).
  InputTest() : m("m", &log), a("a", &log), b("b", &log) {
    EXPECT_TRUE(m.Make(WindowKind::kMain, nullptr, {0, 0, 300, 200}));
    EXPECT_TRUE(a.Make(WindowKind::kChild, &m, {10, 10, 60, 60}, 1));
    EXPECT_TRUE(b.Make(WindowKind::kChild, &m, {100, 10, 150, 60}, 2));
    hl.Settle();
    log.Clear();
  }
  TestWindow m, a, b;
};

TEST_F(InputTest, CaptureKeepsTheMouseWithTheCapturingWindow) {
  a.log_moves = true;
  b.log_moves = true;
  a.on_mouse = [this](const MouseEvent& e) {
    if (e.kind == MouseKind::kLeftDown) a.SetCapture();
    if (e.kind == MouseKind::kLeftUp) a.ReleaseCapture();
    return true;
  };
  // While a holds the capture every event is a's: (120,30) over b logs as a:move(110,20), and
  // (130,70) outside both logs as a:up(120,60). After the release the same point goes to b as
  // (20,20).
  hl.MouseDown({20, 20});
  hl.MouseMove({120, 30});  // over b, still a's
  hl.MouseUp({130, 70});    // outside both
  hl.MouseMove({120, 30});  // free again
  EXPECT_EQ(log.Join(), "a:down(10,10) a:move(110,20) a:up(120,60) b:move(20,20)");
  EXPECT_EQ(ws.Capture(), nullptr);

  // The capture is taken away by another window, or by hiding or disabling.
  log.Clear();
  a.SetCapture();
  // Taking the capture tells the previous holder with a single lost notice. Hiding or disabling
  // the holder also ends it.
  b.SetCapture();
  EXPECT_EQ(log.Join(), "a:lost");
  EXPECT_TRUE(b.HasCapture());
  b.Show(false);
  EXPECT_EQ(log.Join(), "a:lost b:lost");
  a.SetCapture();
  a.Enable(false);
  EXPECT_EQ(log.Join(), "a:lost b:lost a:lost");
  EXPECT_EQ(ws.Capture(), nullptr);
}

TEST_F(InputTest, LeaveNoticeComesOnceWhenAsked) {
  a.on_mouse = [this](const MouseEvent& e) {
    // TrackLeave is asked on every move, yet a leaves only once: the second move over b, which
    // never asked, adds nothing.
    if (e.kind == MouseKind::kMove) a.TrackLeave();
    return true;
  };
  hl.MouseMove({20, 20});
  hl.MouseMove({30, 30});
  EXPECT_EQ(log.Join(), "");
  hl.MouseMove({120, 20});
  hl.MouseMove({130, 20});
  EXPECT_EQ(log.Join(), "a:leave");
  // Leaving the native window counts; a window that did not ask hears nothing.
  log.Clear();
  hl.MouseMove({20, 20});
  // With the pointer in a, leaving the native window counts as a's leave. The second time the
  // pointer is over b, so nothing is logged.
  hl.LeaveWindow();
  hl.MouseMove({120, 20});
  hl.LeaveWindow();
  EXPECT_EQ(log.Join(), "a:leave");
  // Also while the window holds the capture.
  log.Clear();
  hl.MouseMove({20, 20});
  a.SetCapture();
  hl.MouseMove({120, 20});
  // Only the leave is logged here, because moves are not being recorded; a keeps the capture.
  EXPECT_EQ(log.Join(), "a:leave");
  EXPECT_TRUE(a.HasCapture());
}

TEST_F(InputTest, DoubleClicks) {
  TestWindow d("d", &log);
  ASSERT_TRUE(d.Make(WindowKind::kChild, &m, {10, 100, 60, 150}, 3,
                     style::kVisible | style::kDoubleClicks));
  log.Clear();
  hl.Click({20, 110});
  hl.Click({21, 111});
  hl.Click({21, 111});  // a third press starts again
  // The second click 1 pixel away counts as a double. The press after a double starts a new pair,
  // so it logs as a plain down.
  EXPECT_EQ(log.Join(), "d:down(10,10) d:up(10,10) d:dbl(11,11) d:up(11,11) d:down(11,11) d:up(11,11)");

  struct Case {
    int wait_ms;
    IPoint second;
    Window* w;
    const char* second_kind;
  };
  // The gap is inclusive at 500 ms and fails at 501. A distance of 3 pixels is too far, while 1
  // pixel was accepted above. Window a never gets doubles because it lacks kDoubleClicks.
  const Case cases[] = {
      {500, {20, 110}, &d, "dbl"},    // at the limit
      {501, {20, 110}, &d, "down"},   // too late
      {0, {23, 110}, &d, "down"},     // too far
      {0, {20, 20}, &a, "down"},      // a window without double clicks
  };
  for (const Case& c : cases) {
    // Advancing 1000 ms first keeps each case's first click from pairing with the previous case's
    // clicks.
    hl.Advance(1000);
    IPoint first = c.w == &d ? IPoint{20, 110} : IPoint{20, 20};
    hl.Click(first);
    hl.Advance(c.wait_ms);
    log.Clear();
    hl.MouseDown(c.second);
    hl.MouseUp(c.second);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines[0].find(std::string(":") + c.second_kind + "("), std::string::npos)
        << log.Join() << " after " << c.wait_ms;
  }
}

TEST_F(InputTest, WheelGoesUpToAParentThatUsesIt) {
  m.on_mouse = [](const MouseEvent& e) { return e.kind == MouseKind::kWheel; };
  // Window a does not use the wheel, so it passes to m, which takes it. Each window logs the point
  // in its own coordinates.
  hl.Wheel({20, 20}, -120);
  EXPECT_EQ(log.Join(), "a:wheel(10,10)-120 m:wheel(20,20)-120");
  log.Clear();
  a.on_mouse = [](const MouseEvent&) { return true; };
  hl.Wheel({20, 20}, 240);
  EXPECT_EQ(log.Join(), "a:wheel(10,10)240");
}

TEST_F(InputTest, EveryKeyGoesFirstToTheMainWindowsShortcuts) {
  std::vector<std::string> shortcuts;
  // This preview sees every key before the focused window, and a key it takes never reaches a.
  // Plain Z and Ctrl+Delete are not taken, so both arrive as keys, and typed text arrives as char
  // events.
  m.on_preview = [&shortcuts](const KeyEvent& e) {
    if (e.Ctrl() && e.code == 'Z') {
      shortcuts.push_back("undo");
      return true;
    }
    if (e.Alt() && e.code == 'S') {
      shortcuts.push_back("save style");
      return true;
    }
    return false;
  };
  a.SetFocus();
  log.Clear();
  hl.Key('Z', mod::kCtrl);
  hl.Key('S', mod::kAlt);
  hl.Key('Z');
  hl.Key(key::kDelete, mod::kCtrl);
  hl.Type("é!");
  EXPECT_EQ(shortcuts, (std::vector<std::string>{"undo", "save style"}));
  EXPECT_EQ(log.Join(), "a:key90 a:charz a:key" + std::to_string(key::kDelete) + " a:charU+233 a:char!");
}

TEST_F(InputTest, FocusMovesAlongTheTabStopsOfADialog) {
  TestWindow dlg("dlg", &log), e1("e1", &log), e2("e2", &log), e3("e3", &log), e4("e4", &log),
      grp("grp", &log), e5("e5", &log);
  ASSERT_TRUE(dlg.Make(WindowKind::kDialog, &m, {150, 50, 290, 190}, 0,
                       style::kVisible | style::kDialogKeys));
  // A window joins the tab order only with kTabStop and while enabled.
  const unsigned stop = style::kVisible | style::kTabStop;
  ASSERT_TRUE(e1.Make(WindowKind::kChild, &dlg, {0, 0, 20, 20}, 11, stop));
  ASSERT_TRUE(e2.Make(WindowKind::kChild, &dlg, {0, 20, 20, 40}, 12, stop | style::kDisabled));
  ASSERT_TRUE(e3.Make(WindowKind::kChild, &dlg, {0, 40, 20, 60}, 13, stop));
  ASSERT_TRUE(e4.Make(WindowKind::kChild, &dlg, {0, 60, 20, 80}, 14));
  ASSERT_TRUE(grp.Make(WindowKind::kChild, &dlg, {30, 0, 100, 100}, 15));
  ASSERT_TRUE(e5.Make(WindowKind::kChild, &grp, {0, 0, 20, 20}, 16, stop));
  e1.SetFocus();
  log.Clear();
  std::vector<Window*> seen;
  for (int i = 0; i < 4; i++) {
    hl.Key(key::kTab);
    seen.push_back(ws.Focus());
  }
  hl.Key(key::kTab, mod::kShift);
  seen.push_back(ws.Focus());
  // e2 is disabled and e4 has no stop, so both are skipped. The stop e5 inside grp is reached, the
  // order wraps to e1, and Shift+Tab steps back from e3 to e1.
  EXPECT_EQ(seen, (std::vector<Window*>{&e3, &e5, &e1, &e3, &e1}));
  // The old focus loses it before the new one gains it.
  EXPECT_EQ(log.lines[0], "e1:focus-");
  EXPECT_EQ(log.lines[1], "e3:focus+");

  // Escape and Enter press the dialog's Cancel and Ok; a window wanting keys keeps them.
  std::vector<intptr_t> commands;
  dlg.on_message = [&commands](const Message& msg) -> intptr_t {
    if (msg.what == msg::kCommand) commands.push_back(msg.a);
    return 0;
  };
  hl.Key(key::kEscape);
  // Escape and Enter reach the dialog as commands kIdCancel and kIdOk, with no key events.
  hl.Key(key::kEnter);
  // With kWantKeys, Enter and Tab go to e1 as keys, with no command and no move of focus.
  e1.SetStyle(style::kWantKeys, true);
  log.Clear();
  hl.Key(key::kEnter);
  hl.Key(key::kTab);
  EXPECT_EQ(commands, (std::vector<intptr_t>{kIdCancel, kIdOk}));
  EXPECT_EQ(log.Join(), "e1:key" + std::to_string(key::kEnter) + " e1:key" + std::to_string(key::kTab));

  // Focus in a window that goes away returns to its top-level window.
  e1.Destroy();
  // Destroying the focused child hands focus to its top-level window, the dialog.
  EXPECT_EQ(ws.Focus(), &dlg);
}

TEST_F(InputTest, DisabledWindowsTakeNoInput) {
  a.Enable(false);
  hl.Click({20, 20});
  hl.Wheel({20, 20}, 120);
  EXPECT_EQ(log.Join(), "");
  TestWindow inner("inner", &log);
  ASSERT_TRUE(inner.Make(WindowKind::kChild, &a, {0, 0, 20, 20}));
  // A child of a disabled window gets no input either. Once a is enabled again, inner, placed at
  // a's corner, logs (15,15) as (5,5).
  hl.Click({15, 15});  // inside a disabled parent
  EXPECT_EQ(log.Join(), "");
  a.Enable(true);
  hl.Click({15, 15});
  EXPECT_EQ(log.Join(), "inner:down(5,5) inner:up(5,5)");
}

TEST_F(InputTest, CursorFollowsTheWindowUnderThePointer) {
  b.SetCursor(Cursor::kSizeWE);
  hl.MouseMove({20, 20});
  // Window a never set a cursor, so the default arrow shows over it.
  EXPECT_EQ(hl.ShownCursor(), Cursor::kArrow);
  hl.MouseMove({120, 20});
  EXPECT_EQ(hl.ShownCursor(), Cursor::kSizeWE);
  ws.SetBusy(true);
  // Busy overrides every window's cursor until it is cleared.
  EXPECT_EQ(hl.ShownCursor(), Cursor::kBusy);
  ws.SetBusy(false);
  EXPECT_EQ(hl.ShownCursor(), Cursor::kSizeWE);
  // While a window holds the capture its cursor stays.
  b.SetCapture();
  hl.MouseMove({20, 20});
  // While b holds the capture, its cursor stays even over a. After the release the cursor follows
  // the window under the pointer again.
  EXPECT_EQ(hl.ShownCursor(), Cursor::kSizeWE);
  b.ReleaseCapture();
  EXPECT_EQ(hl.ShownCursor(), Cursor::kArrow);
}

}  // namespace
}  // namespace plat_test
