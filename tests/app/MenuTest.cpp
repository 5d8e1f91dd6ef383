// The owner-drawn menu: its layout, its checks, sliders, captions and closing.
#include <gtest/gtest.h>

#include "AppTestUtil.h"
#include "ui/controls/menu/SMenu.h"

namespace app_test {
namespace {

// A window that keeps the notifications it gets.
class Owner : public Window {
 public:
  // Destroy runs here, while got and the overriding OnMessage still exist; once this destructor
  // returns, the Window base destructor can no longer dispatch to OnMessage.
  ~Owner() override { Destroy(); }
  // Every message OnMessage received, in arrival order; Count and the tests read it directly.
  std::vector<Message> got;

 protected:
  // Records each message before returning 0 for all of them.
  intptr_t OnMessage(const Message& m) override {
    got.push_back(m);
    return 0;
  }
};

class MenuTest : public AppTest {
 protected:
  // Each test starts the app, then builds a tool window inside the main window and a bar button
  // inside that; the menus open from the bar button.
  void SetUp() override {
    ASSERT_TRUE(Start());
    CreateParams p;
    p.kind = WindowKind::kTool;
    p.parent = &W();
    p.rect = IRect{100, 100, 300, 200};
    ASSERT_TRUE(owner.Create(p));
    ASSERT_TRUE(anchor.Create(&owner, IRect{10, 10, 110, 40}, 500));
  }
  // The comparison adds 1 for each recorded message whose what matches, and 0 otherwise.
  int Count(int what) const {
    int n = 0;
    for (const Message& m : owner.got) n += m.what == what;
    return n;
  }
  Owner owner;
  ui::BarButton anchor;
};

TEST_F(MenuTest, LaysItemsOutAndRefusesASecondId) {
  ui::SMenu m;
  ASSERT_TRUE(m.AddText(1, "Keep Proportions", "lock.png"));
  ASSERT_TRUE(m.AddSeparator());
  ASSERT_TRUE(m.AddSlider(2, "Width 100%"));
  // Four Add calls, but ItemCount below is 5: the slider adds both its caption and its row.
  ASSERT_TRUE(m.AddText(4, "Close", "door_out.png", ui::MenuButton::kRed));
  {
    ReportCapture reports;
    EXPECT_FALSE(m.AddText(4, "Again"));
    ASSERT_EQ(reports.Count(), 1);
    // A duplicate id is refused through a failed check, and the report names the condition that
    // failed.
    EXPECT_EQ(reports.FailedLine(), "GetItem(id)==NULL");
  }
  const int dy = ui::SMenu::ItemHeight();
  // From y = 5: a text item, a separator of 10, the slider's caption and its row, a
  // text item.
  EXPECT_EQ(m.ContentHeight(), 5 + dy + 10 + dy + dy + dy);
  EXPECT_EQ(m.ItemCount(), 5);
  EXPECT_EQ(m.MenuWidth(), ui::SMenu::kSliderWidth);
  ASSERT_TRUE(m.Create(&owner, &anchor));
  const IRect a = anchor.DesktopRect();
  // The menu opens at the anchor's bottom-left corner, 270 wide and 5 pixels taller than its
  // content.
  EXPECT_EQ(m.Rect(), (IRect{a.left, a.bottom, a.left + 270, a.bottom + m.ContentHeight() + 5}));
  // GetItem(2) finds the slider's row, which comes below the text item, the separator and the
  // caption.
  EXPECT_EQ(m.GetItem(2)->Rect().top, 5 + dy + 10 + dy);
  EXPECT_EQ(m.GetItem(-1), nullptr);
  m.Close();
}

TEST_F(MenuTest, SlidersCaptionsAndTheCheckIcon) {
  ui::SMenu m;
  ASSERT_TRUE(m.AddText(1, "Keep Proportions", "lock.png"));
  ASSERT_TRUE(m.AddSlider(2, "Width 100%"));
  ASSERT_TRUE(m.Create(&owner, &anchor));
  ui::MenuButton* slider = m.GetItem(2);
  ASSERT_NE(slider, nullptr);
  EXPECT_EQ(slider->position, 100);
  // Dragging to the track's right end gives 200, told to the owner as U+12.
  const IRect r = slider->DesktopRect();
  // The press lands 40 pixels into the track, and the drag ends 30 pixels past its right end with
  // the left button held.
  hl.MouseMove(IPoint{r.left + 40, r.top + 5});
  hl.MouseDown(IPoint{r.left + 40, r.top + 5});
  hl.MouseMove(IPoint{r.right + 30, r.top + 5}, mod::kLeftButton);
  hl.MouseUp(IPoint{r.right + 30, r.top + 5});
  // The owner may get a slider message for the move and another for the release, so only a minimum
  // is checked.
  ASSERT_GE(Count(msg::kUMenuSlider), 2);
  // In a slider message, a holds the item id and b holds the new position.
  EXPECT_EQ(owner.got.back().what == msg::kUMenuSlider ? owner.got.back().b : -1, 200);
  EXPECT_EQ(owner.got.back().a, 2);
  EXPECT_TRUE(m.IsOpen()) << "a slider does not close the menu";
  ASSERT_TRUE(m.SetSPos(2, 100));
  EXPECT_EQ(slider->position, 100);
  // Only a slider's caption takes SetText; a text item refuses it.
  ASSERT_TRUE(m.SetText(2, "Width 250%"));
  EXPECT_EQ(m.GetItem(1)->Text(), "Keep Proportions");
  EXPECT_FALSE(m.SetText(1, "not a slider"));
  m.ShowIcon(false);
  EXPECT_EQ(m.GetItem(1)->iconshow, 0);
  m.Close();
}

TEST_F(MenuTest, ChoosingAnItemTellsTheOwnerAndCloses) {
  ui::SMenu m;
  ASSERT_TRUE(m.AddText(7, "Chosen"));
  ASSERT_TRUE(m.AddText(8, "Grey", "", ui::MenuButton::kDisabled));
  ASSERT_TRUE(m.Create(&owner, &anchor));
  // forcelook is 1 while the anchor's menu is open and -1 after the menu closes.
  EXPECT_EQ(anchor.forcelook, 1);
  // Clicking a disabled item leaves the menu open and sends nothing.
  hl.Click(HeadlessBackend::Center(m.GetItem(8)));
  EXPECT_TRUE(m.IsOpen());
  EXPECT_EQ(Count(msg::kUMenuItem), 0);
  hl.Click(HeadlessBackend::Center(m.GetItem(7)));
  EXPECT_FALSE(m.IsOpen());
  EXPECT_FALSE(m.Exists());
  EXPECT_EQ(anchor.forcelook, -1);
  ASSERT_EQ(Count(msg::kUMenuItem), 1);
  ASSERT_EQ(Count(msg::kUMenuClosed), 1);
  // The item message comes before the closed message; its b carries the menu's own address.
  EXPECT_EQ(owner.got[0].a, 7);
  EXPECT_EQ(owner.got[0].b, reinterpret_cast<intptr_t>(&m));
  EXPECT_EQ(m.ItemCount(), 0);
  // Closing again does nothing.
  m.Close();
  EXPECT_EQ(Count(msg::kUMenuClosed), 1);
}

TEST_F(MenuTest, AtMostAThousandItems) {
  ui::SMenu m;
  // AddText keeps reporting success past the cap, but later ids are dropped without a sign.
  for (int i = 0; i < 1005; i++) ASSERT_TRUE(m.AddText(i, "x"));
  EXPECT_EQ(m.ItemCount(), ui::SMenu::kMaxItems);
  EXPECT_FALSE(m.HasId(1000));
}

TEST_F(MenuTest, AContextMenuOpensAtAPointInsideTheWindow) {
  ui::SMenu m;
  ASSERT_TRUE(m.AddText(1, "One"));
  // Opened 20 pixels from the main window's bottom-right corner, the menu is pushed back so it
  // ends exactly at the window's edges.
  ASSERT_TRUE(m.CreateAt(&owner, IPoint{W().Width() - 20, W().Height() - 20}));
  EXPECT_EQ(m.Rect().right, W().Width());
  EXPECT_EQ(m.Rect().bottom, W().Height());
  EXPECT_EQ(m.Rect().Height(), 100 + 5);
  m.Close();
}

}  // namespace
}  // namespace app_test
