// The dialog framework: layout from dialog units at two UI scales, tab order, Enter
// and Escape, the close box, moving by the caption, and message boxes.
#include <algorithm>
#include <ostream>
#include <string>

#include "DialogTestUtil.h"
#include "ui/controls/standard/Label.h"
#include "ui/dialogs/MsgBox.h"
#include "ui/dialogs/VeriDlg.h"

namespace dlg_test {
namespace {

using ui::Ctl;

// One scale's expected layout, checked exactly: the window in desktop pixels and each item
// rectangle as the dialog's Item()->Rect() reports it.
struct LayoutCase {
  float scale;
  IRect window;  // desktop pixels, centred over the 800 x 600 main window
  IRect edit, retry, cancel;
};

// Lets gtest name a failing case by its scale instead of dumping the struct's bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << "scale " << c.scale; }

class DlgLayoutTest : public DialogTest, public ::testing::WithParamInterface<LayoutCase> {
 protected:
  // The scale reaches DialogTest before the main window is made, so StBase::ui_scale is already
  // set when the dialog is laid out.
  DlgLayoutTest() : DialogTest(GetParam().scale) {}
};

// Window size is the client size plus border and caption: at scale 1, 354 + 2*3 = 360 wide and 280
// + 20 + 2*3 = 306 high, so centring gives left (800-360)/2 = 220 and top (600-306)/2 = 147; at
// 1.44, 516 x 437 gives 142 and 81 (81.5 truncated).
TEST_P(DlgLayoutTest, TableInDialogUnitsGivesExactPixels) {
  const LayoutCase& c = GetParam();
  ui::VeriDlg d("report");
  ASSERT_TRUE(d.CreateModeless(&main));
  EXPECT_EQ(d.Rect(), c.window);
  EXPECT_EQ(d.Item(1000)->Rect(), c.edit);
  EXPECT_EQ(d.Item(1)->Rect(), c.retry);
  EXPECT_EQ(d.Item(2)->Rect(), c.cancel);
  EXPECT_EQ(d.Item(1)->Text(), "Retry");
  EXPECT_EQ(d.Item(2)->Text(), "Cancel");
  EXPECT_EQ(d.Caption(), "Fatal Error");
}

// Scale 1: border 3, caption 20; 236 x 172 units = 354 x 280 pixels (279.5 rounded up).
// Scale 1.44: border 3, caption 29; 510 x 402 pixels.
INSTANTIATE_TEST_SUITE_P(Scales, DlgLayoutTest,
                         ::testing::Values(LayoutCase{1.0f, {220, 147, 580, 453}, {14, 34, 347, 251},
                                                      {192, 268, 266, 291}, {273, 268, 347, 291}},
                                           LayoutCase{1.44f, {142, 81, 658, 518}, {18, 48, 498, 360},
                                                      {275, 385, 381, 418}, {392, 385, 498, 418}}));

// Items are kind, id, text, then x, y, w, h in dialog units, then flags; the label (99) and the
// disabled field (102) must never take the focus.
ui::DlgTemplate Form() {
  ui::DlgTemplate t;
  t.caption = "Form";
  t.w = 160;
  t.h = 80;
  t.items = {
      {Ctl::kLabel, 99, "Name:", 7, 7, 40, 10, 0},
      {Ctl::kEdit, 100, "", 50, 7, 100, 12, 0},
      {Ctl::kCheckBox, 101, "Option", 7, 25, 80, 10, 0},
      {Ctl::kEdit, 102, "", 7, 40, 80, 12, ui::dlg::kDisabled},
      {Ctl::kDefButton, 1, "OK", 50, 60, 50, 14, 0},
      {Ctl::kButton, 2, "Cancel", 104, 60, 50, 14, 0},
  };
  return t;
}

class DlgFormTest : public DialogTest {};

// Trace: focus starts on 100; Tab gives 101, then 1 (102 skipped), then 2, then 100 (wrapping past
// 99); Shift+Tab goes back to 2, then to 1, where Enter ends with OK.
TEST_F(DlgFormTest, TabFollowsTheTableAndEnterEscapeEnd) {
  LogDialog d(Form());
  std::vector<int> order;
  // Queued steps run while DoModal's loop is running, so they see the open dialog; DoModal returns
  // only after they have ended it.
  hl.Then([&] {
    EXPECT_TRUE(d.Item(100)->HasFocus());  // the first tab stop
    for (int i = 0; i < 4; i++) {
      hl.Key(key::kTab);
      // Records -1 when nothing has the focus, so the check reports a mismatch instead of
      // dereferencing null.
      order.push_back(ws.Focus() ? ws.Focus()->Id() : -1);
    }
    hl.Key(key::kTab, mod::kShift);
    order.push_back(ws.Focus()->Id());
    hl.Type("abc");  // the check box ignores typing
    hl.Key(key::kTab, mod::kShift);
    order.push_back(ws.Focus()->Id());
    hl.Type("abc");
    hl.Key(key::kEnter);
  });
  EXPECT_EQ(d.DoModal(&main), kIdOk);
  // The label and the disabled field are skipped; the order wraps.
  EXPECT_EQ(order, (std::vector<int>{101, 1, 2, 100, 2, 1}));
  EXPECT_FALSE(d.Exists());
  EXPECT_EQ(d.Count(100, notify::kChanged), 0);  // the focus was on OK when typing

  // Here the first field keeps the focus, so "x" lands in 100 and gives exactly one change
  // notification before Escape cancels.
  LogDialog e(Form());
  hl.Then([&] {
    hl.Type("x");
    hl.Key(key::kEscape);
  });
  EXPECT_EQ(e.DoModal(&main), kIdCancel);
  EXPECT_EQ(e.Count(100, notify::kChanged), 1);
  EXPECT_EQ(e.GetItemText(100), "x");  // still readable after the end

  // A disabled OK button does not end the dialog on Enter; the close box cancels.
  LogDialog f(Form());
  hl.Then([&] {
    // OK is disabled from inside the running loop; Enter must then leave the dialog open instead
    // of returning kIdOk.
    f.EnableItem(1, false);
    hl.Key(key::kEnter);
    EXPECT_TRUE(f.Exists());
    const IRect box = f.CloseBoxRect();
    // The close box's centre, found by integer midpoints, is converted to desktop coordinates
    // because the backend takes desktop points.
    hl.Click(f.ToDesktop(IPoint{(box.left + box.right) / 2, (box.top + box.bottom) / 2}));
  });
  EXPECT_EQ(f.DoModal(&main), kIdCancel);

  // Enter presses the push button that has the focus.
  LogDialog g(Form());
  hl.Then([&] {
    // Even though OK is the default button, a push button with the focus takes Enter, so the
    // answer is Cancel.
    g.Item(2)->SetFocus();
    hl.Key(key::kEnter);
  });
  EXPECT_EQ(g.DoModal(&main), kIdCancel);
  // Zero left means every step queued by the four dialogs ran.
  EXPECT_EQ(hl.StepsLeft(), 0u);
}

TEST_F(DlgFormTest, ButtonsEndTheDialogAndTheCaptionMovesIt) {
  LogDialog d(Form());
  IRect before, after;
  hl.Then([&] {
    before = d.Rect();
    // The press is Border()+5 down, where the caption lies, so dragging by (+30, -20) must move
    // the window by exactly that amount.
    const IPoint grab = d.ToDesktop(IPoint{40, ui::Dialog::Border() + 5});
    hl.MouseDown(grab);
    hl.MouseMove(IPoint{grab.x + 30, grab.y - 20}, mod::kLeftButton);
    hl.MouseUp(IPoint{grab.x + 30, grab.y - 20});
    after = d.Rect();
    // A press on the client area does not move it.
    hl.MouseDown(d.ToDesktop(IPoint{10, d.Height() - 6}));
    hl.MouseMove(d.ToDesktop(IPoint{60, d.Height() - 6}), mod::kLeftButton);
    hl.MouseUp(d.ToDesktop(IPoint{60, d.Height() - 6}));
    EXPECT_EQ(d.Rect(), after);
    hl.Click(d.Item(1));
  });
  EXPECT_EQ(d.DoModal(&main), kIdOk);
  EXPECT_EQ(after.left - before.left, 30);
  EXPECT_EQ(after.top - before.top, -20);
  EXPECT_EQ(after.Width(), before.Width());
}

// press is read as a key only when it equals kEnter or kEscape; any other value is clicked as a
// button id.
struct BoxCase {
  Buttons buttons;
  std::vector<std::string> labels;  // the buttons from left to right
  int press;                        // key::kEnter, key::kEscape, or a button's number to click
  int answer;
};

// Names each case by its labels, press and answer in gtest output.
void PrintTo(const BoxCase& c, std::ostream* os) {
  for (const auto& l : c.labels) *os << l << " ";
  *os << "press " << c.press << " answer " << c.answer;
}

class DlgMsgBoxTest : public DialogTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(DlgMsgBoxTest, AnswersPerButtonSet) {
  const BoxCase& c = GetParam();
  // Routes ws.MessageBox to ui::MsgBox; the last check confirms that the backend recorded no box
  // of its own.
  ui::MsgBox::InstallHook();
  std::vector<std::string> labels;
  std::string text;
  hl.Then([&] {
    auto* box = dynamic_cast<ui::MsgBox*>(ws.Active());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Caption(), "Question");
    text = box->GetItemText(ui::MsgBox::kTextId);
    for (int id : {answer::kOk, answer::kYes, answer::kNo, answer::kCancel})
      if (Window* b = box->Item(id)) labels.push_back(std::to_string(b->Rect().left) + b->Text());
    // stoi reads only the leading digits, so the order is numeric: "95Yes" comes before "120No",
    // which a string sort would reverse.
    std::sort(labels.begin(), labels.end(), [](const std::string& a, const std::string& b) {
      return std::stoi(a) < std::stoi(b);
    });
    // Drops the position prefix, leaving only the label.
    for (auto& l : labels) l = l.substr(l.find_first_not_of("0123456789"));
    if (c.press == key::kEnter || c.press == key::kEscape)
      hl.Key(c.press);
    else
      hl.Click(box->Item(c.press));
  });
  EXPECT_EQ(ws.MessageBox(&main, "Do it?", "Question", c.buttons), c.answer);
  EXPECT_EQ(text, "Do it?");
  EXPECT_EQ(labels, c.labels);
  EXPECT_TRUE(hl.MessageBoxes().empty());  // ours, not the backend's
}

INSTANTIATE_TEST_SUITE_P(
    Sets, DlgMsgBoxTest,
    ::testing::Values(BoxCase{Buttons::kOk, {"OK"}, key::kEnter, answer::kOk},
                      BoxCase{Buttons::kOk, {"OK"}, answer::kOk, answer::kOk},
                      BoxCase{Buttons::kOkCancel, {"OK", "Cancel"}, key::kEscape, answer::kCancel},
                      BoxCase{Buttons::kOkCancel, {"OK", "Cancel"}, answer::kOk, answer::kOk},
                      BoxCase{Buttons::kYesNo, {"Yes", "No"}, key::kEnter, answer::kYes},
                      BoxCase{Buttons::kYesNo, {"Yes", "No"}, answer::kNo, answer::kNo},
                      BoxCase{Buttons::kYesNoCancel, {"Yes", "No", "Cancel"}, answer::kCancel,
                              answer::kCancel},
                      BoxCase{Buttons::kYesNoCancel, {"Yes", "No", "Cancel"}, key::kEscape,
                              answer::kCancel}));

// Thirty "long " plus "end." is 154 characters, which must wrap onto two or more lines.
TEST_F(DlgFormTest, MessageBoxWrapsLongTextAndIgnoresEscapeWithoutCancel) {
  std::string text;
  for (int i = 0; i < 30; i++) text += "long ";
  text += "end.";
  int lines = 0;
  IRect icon;
  hl.Then([&] {
    auto* box = dynamic_cast<ui::MsgBox*>(ws.Active());
    ASSERT_NE(box, nullptr);
    lines = box->ItemAs<ui::Label>(ui::MsgBox::kTextId)->LineCount();
    icon = box->IconRect();
    // With Yes/No there is no Cancel, so there is no close box, and Escape is ignored.
    EXPECT_TRUE(box->CloseBoxRect().IsEmpty());  // no Cancel: no close box
    hl.Key(key::kEscape);
    EXPECT_TRUE(box->Exists());
    hl.Click(box->Item(answer::kNo));
  });
  // The caption is empty here; the answer comes from clicking No.
  EXPECT_EQ(ui::MsgBox::Show(&main, text, "", Buttons::kYesNo, ui::MsgIcon::kWarning), answer::kNo);
  EXPECT_GE(lines, 2);
  // DlgFormTest runs at scale 1, so the warning icon is 32 pixels wide.
  EXPECT_EQ(icon.Width(), 32);
}

}  // namespace
}  // namespace dlg_test
