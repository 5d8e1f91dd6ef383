// Activation, popups that close when another window becomes active, and modal
// dialogs (one inside another too).
#include <algorithm>

#include "PlatformTestUtil.h"

namespace plat_test {
namespace {

class ModalTest : public PlatformTest {
 protected:
  ModalTest() : m("m", &log), t("t", &log), bar("bar", &log) {
    EXPECT_TRUE(m.Make(WindowKind::kMain, nullptr, {0, 0, 400, 300}));
    // A menu button: pressing it leaves the activation where it is.
    EXPECT_TRUE(bar.Make(WindowKind::kChild, &m, {0, 0, 50, 20}, 1203,
                         style::kVisible | style::kNoActivate));
    EXPECT_TRUE(t.Make(WindowKind::kTool, &m, {200, 100, 300, 200}));
    hl.Settle();
    log.Clear();
  }
  bool Has(const std::string& line) const {
    return std::find(log.lines.begin(), log.lines.end(), line) != log.lines.end();
  }
  TestWindow m, t, bar;
};

TEST_F(ModalTest, PopupClosesWhenAnotherOfOurWindowsBecomesActive) {
  TestWindow menu("menu", &log), item("item", &log);
  ASSERT_TRUE(menu.Make(WindowKind::kPopup, &t, {210, 110, 260, 160}));
  ASSERT_TRUE(item.Make(WindowKind::kChild, &menu, {0, 0, 50, 20}));
  EXPECT_EQ(ws.Active(), &menu);
  EXPECT_TRUE(Has("t:act-"));
  EXPECT_TRUE(Has("menu:act+"));

  hl.Click({215, 115});  // inside the popup: it stays
  hl.Click({10, 10});    // a button that does not activate: it stays
  EXPECT_TRUE(menu.Exists());
  EXPECT_EQ(ws.Active(), &menu);

  log.Clear();
  hl.Click({290, 190});  // its owner becomes active: the popup closes
  EXPECT_FALSE(menu.Exists());
  EXPECT_FALSE(item.Exists());
  EXPECT_EQ(ws.Active(), &t);
  EXPECT_EQ(log.Join(), "menu:act- menu:destroy item:destroy t:act+ t:focus+ t:down(90,90) t:up(90,90)");

  // The desktop activating another program closes it too; the activation comes back
  // to its owner.
  ASSERT_TRUE(menu.Make(WindowKind::kPopup, &t, {210, 110, 260, 160}));
  hl.SetDesktopActive(false);
  EXPECT_FALSE(menu.Exists());
  EXPECT_EQ(ws.Active(), nullptr);
  hl.SetDesktopActive(true);
  EXPECT_EQ(ws.Active(), &t);
}

TEST_F(ModalTest, PopupDecidesItselfHowToClose) {
  // A menu being replaced stays open on deactivation; another closes on its own terms.
  struct Menu : TestWindow {
    using TestWindow::TestWindow;
    bool keep = false;
    int closes = 0;
    void OnClose() override {
      closes++;
      if (!keep) Destroy();
    }
  } menu("menu", &log);
  ASSERT_TRUE(menu.Make(WindowKind::kPopup, &m, {10, 30, 60, 80}));
  menu.keep = true;
  hl.Click({100, 250});
  EXPECT_TRUE(menu.Exists());
  EXPECT_EQ(menu.closes, 1);
  EXPECT_EQ(ws.Active(), &m);
  menu.keep = false;
  menu.Close();
  EXPECT_FALSE(menu.Exists());
}

TEST_F(ModalTest, ModalDialogInsideAModalDialog) {
  TestWindow d1("d1", &log), d2("d2", &log);
  ASSERT_TRUE(d1.Make(WindowKind::kDialog, &m, {50, 50, 150, 150}, 0, 0));
  int r2 = 0;
  hl.Then([&] {
    EXPECT_EQ(ws.ModalDepth(), 1);
    EXPECT_EQ(ws.Active(), &d1);
    hl.Click({10, 250});  // the main window: no input while d1 runs
    hl.Click({250, 150});  // a tool window of the main window: none either
    ASSERT_TRUE(d2.Make(WindowKind::kDialog, &d1, {60, 60, 120, 120}, 0, 0));
    hl.Then([&] {
      EXPECT_EQ(ws.ModalDepth(), 2);
      hl.Click({70, 70});    // d2 takes input ...
      hl.Click({130, 130});  // ... d1 not while d2 runs
      d2.EndDialog(7);
    });
    r2 = d2.RunModal();
    EXPECT_FALSE(d2.Exists());
    EXPECT_EQ(ws.Active(), &d1);
    hl.Then([&] {
      hl.Click({130, 130});
      d1.EndDialog(3);
    });
  });
  const int r1 = d1.RunModal();
  EXPECT_EQ(r1, 3);
  EXPECT_EQ(r2, 7);
  EXPECT_FALSE(d1.Exists());
  EXPECT_EQ(ws.ModalDepth(), 0);
  EXPECT_EQ(ws.Active(), &m);
  EXPECT_EQ(hl.StepsLeft(), 0u);
  std::vector<std::string> clicks;
  for (const auto& l : log.lines)
    if (l.find(":down") != std::string::npos) clicks.push_back(l);
  EXPECT_EQ(clicks, (std::vector<std::string>{"d2:down(10,10)", "d1:down(80,80)"}));

  // Input reaches the main window again.
  log.Clear();
  hl.Click({10, 250});
  EXPECT_TRUE(Has("m:down(10,250)"));
}

TEST_F(ModalTest, ClosingAModalDialogEndsItWithCancel) {
  TestWindow d("d", &log);
  ASSERT_TRUE(d.Make(WindowKind::kDialog, &m, {50, 50, 150, 150}, 0, 0));
  hl.Then([&] { d.Close(); });
  EXPECT_EQ(d.RunModal(), kIdCancel);
  // A dialog that goes away meanwhile ends with -1; so does a loop the test left
  // without a next step.
  ASSERT_TRUE(d.Make(WindowKind::kDialog, &m, {50, 50, 150, 150}, 0, 0));
  hl.Then([&] { d.Destroy(); });
  EXPECT_EQ(d.RunModal(), -1);
  ASSERT_TRUE(d.Make(WindowKind::kDialog, &m, {50, 50, 150, 150}, 0, 0));
  std::vector<std::string> failures;
  hl.SetFailureHandler([&failures](const std::string& s) { failures.push_back(s); });
  EXPECT_EQ(d.RunModal(), -1);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("no further step"), std::string::npos);
}

TEST_F(ModalTest, RunUntilQuit) {
  hl.Then([&] { m.Post(U(1)); });
  hl.Then([&] { ws.Quit(4); });
  EXPECT_EQ(ws.Run(), 4);
  EXPECT_TRUE(Has("m:msg1,0,0"));
}

}  // namespace
}  // namespace plat_test
