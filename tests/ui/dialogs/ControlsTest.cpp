// The standard controls inside a modeless dialog, driven by injected mouse and keys.
#include <cstring>
#include <string>
#include <vector>

#include "DialogTestUtil.h"
#include "frame/Utf8.h"
#include "scene/LxText.h"
#include "ui/controls/standard/CheckBox.h"
#include "ui/controls/standard/EditLine.h"
#include "ui/controls/standard/ListBox.h"
#include "ui/controls/standard/ProgressBar.h"
#include "ui/controls/standard/RadioButton.h"
#include "ui/controls/standard/Selector.h"
#include "ui/controls/standard/TrackBar.h"

namespace dlg_test {
namespace {

using ui::Ctl;
namespace dlg = ui::dlg;

ui::DlgTemplate Host() {
  ui::DlgTemplate t;
  t.caption = "Controls";
  t.w = 300;
  t.h = 190;
  t.items = {
      {Ctl::kEdit, 100, "", 7, 7, 150, 12, 0},
      {Ctl::kEdit, 101, "read only text", 7, 22, 150, 12, dlg::kReadOnly},
      {Ctl::kEdit, 102, "", 7, 37, 60, 12, dlg::kNumber},
      {Ctl::kEdit, 103, "", 7, 52, 150, 40, dlg::kMultiLine | dlg::kReadOnly},
      {Ctl::kRadio, 201, "A", 170, 7, 50, 10, dlg::kGroupStart},
      {Ctl::kRadio, 202, "B", 170, 19, 50, 10, 0},
      {Ctl::kRadio, 203, "C", 170, 31, 50, 10, 0},
      {Ctl::kRadio, 211, "X", 230, 7, 50, 10, dlg::kGroupStart},
      {Ctl::kRadio, 212, "Y", 230, 19, 50, 10, 0},
      {Ctl::kCheckBox, 301, "Check", 170, 45, 80, 10, 0},
      {Ctl::kSelector, 401, "", 7, 100, 100, 13, 0},
      {Ctl::kSelector, 402, "", 120, 100, 100, 13, dlg::kFreeText},
      {Ctl::kList, 501, "", 7, 120, 100, 40, 0},
      {Ctl::kTrackBar, 601, "", 120, 120, 100, 16, 0},
      {Ctl::kProgress, 701, "", 120, 142, 100, 10, 0},
      {Ctl::kDefButton, 1, "OK", 190, 170, 50, 14, 0},
      {Ctl::kButton, 2, "Cancel", 244, 170, 50, 14, 0},
  };
  return t;
}

class DlgControlsTest : public DialogTest {
 protected:
  DlgControlsTest() : d(Host()) {
    EXPECT_TRUE(d.CreateModeless(&main));
    hl.Settle();
  }
  std::string Clip() {
    std::string s;
    return hl.Memory().GetText(s) ? s : std::string("<none>");
  }
  // The middle of the line a caret position lies on, on the desktop.
  IPoint CaretAt(ui::EditLine* e, int index) {
    const IPoint p = e->PointOf(index);
    return Desk(e, IPoint{p.x, p.y + ui::CtlPaint::LineStep() / 2});
  }
  LogDialog d;
};

TEST_F(DlgControlsTest, TypingSelectionAndClipboardRoundTrip) {
  auto* e = d.ItemAs<ui::EditLine>(100);
  ASSERT_NE(e, nullptr);
  hl.Click(e);
  EXPECT_TRUE(e->HasFocus());
  hl.Type("hello");
  EXPECT_EQ(d.GetItemText(100), "hello");
  EXPECT_EQ(e->Caret(), 5);
  EXPECT_EQ(d.Count(100, notify::kChanged), 5);

  hl.Key(key::kLeft, mod::kShift);
  hl.Key(key::kLeft, mod::kShift);
  EXPECT_EQ(e->Selection(), (std::pair<int, int>{3, 5}));
  hl.Key('C', mod::kCtrl);
  EXPECT_EQ(Clip(), "lo");
  hl.Key(key::kHome);
  hl.Key('V', mod::kCtrl);
  EXPECT_EQ(d.GetItemText(100), "lohello");
  EXPECT_EQ(e->Caret(), 2);
  hl.Key(key::kEnd, mod::kShift);
  EXPECT_EQ(e->SelectedText(), "hello");
  hl.Type("p");  // typing replaces the selection
  EXPECT_EQ(d.GetItemText(100), "lop");
  hl.Key('A', mod::kCtrl);
  hl.Key('X', mod::kCtrl);
  EXPECT_EQ(d.GetItemText(100), "");
  EXPECT_EQ(Clip(), "lop");
  hl.Key(key::kBackspace);  // nothing left to delete
  EXPECT_EQ(d.GetItemText(100), "");

  // Backspace and Delete at both ends; an arrow without Shift collapses a selection.
  hl.Type("abcd");
  hl.Key(key::kHome);
  hl.Key(key::kDelete);
  hl.Key(key::kEnd);
  hl.Key(key::kBackspace);
  EXPECT_EQ(d.GetItemText(100), "bc");
  hl.Key(key::kHome, mod::kShift);
  hl.Key(key::kRight);
  EXPECT_EQ(e->Selection(), (std::pair<int, int>{2, 2}));

  // Pasting a line break into a single line keeps the first line only.
  ClipData two;
  two.text = "one\ntwo";
  hl.Memory().Put(std::move(two));
  hl.Key('V', mod::kCtrl);
  EXPECT_EQ(d.GetItemText(100), "bcone");
}

TEST_F(DlgControlsTest, CaretBlinksWhileFocusedAndShowsAtOnceAfterAMove) {
  auto* e = d.ItemAs<ui::EditLine>(100);
  ASSERT_NE(e, nullptr);
  hl.Click(e);
  hl.Type("ab");
  const uint32_t ink = ui::CtlPaint::Sys(SysColor::kWindowText) & 0xFFFFFFu;
  auto caret_shown = [&] {
    const IPoint p = CaretAt(e, e->Caret());
    return At(IPoint{std::min(p.x, e->DesktopRect().right - 1), p.y}) == ink;
  };
  EXPECT_TRUE(caret_shown());
  hl.Advance(540);
  EXPECT_FALSE(caret_shown());
  hl.Advance(530);
  EXPECT_TRUE(caret_shown());
  hl.Advance(530);
  ASSERT_FALSE(caret_shown());
  hl.Key(key::kLeft);  // a move shows it again at once
  EXPECT_TRUE(caret_shown());
  // Without the focus there is no caret and no blinking.
  hl.Click(d.Item(301));
  hl.Advance(2000);
  EXPECT_FALSE(caret_shown());
}

// Malformed text is counted, given caret positions and drawn as the same characters:
// each malformed byte as U+FFFD, exactly as the text written with U+FFFD in its place.
TEST_F(DlgControlsTest, CaretAndDrawingAgreeOnMalformedText) {
  auto* e = d.ItemAs<ui::EditLine>(100);
  ASSERT_NE(e, nullptr);
  hl.Click(e);
  const std::string R = "\xEF\xBF\xBD";
  struct Case {
    std::string bytes, same;
  };
  const Case cases[] = {
      {"a\xE2\x82" "b", "a" + R + R + "b"},      // cut short
      {"\xC0\xAFx", R + R + "x"},                // overlong
      {"\xED\xA0\x80!", R + R + R + "!"},         // surrogate
      {"\xF4\x90\x80\x80", R + R + R + R},      // above U+10FFFF
      {"\x80w\xC3\xA9", R + "w\xC3\xA9"},        // stray continuation byte
  };
  auto look = [&](const std::string& text, std::vector<IPoint>& points, SImage& shot) {
    e->SetValueText(text);
    hl.Key(key::kEnd);
    hl.Settle();
    for (int i = 0; i <= e->Caret(); i++) points.push_back(e->PointOf(i));
    ASSERT_TRUE(e->Backing().Copy(&shot));
  };
  for (const Case& c : cases) {
    std::vector<IPoint> ours, theirs;
    SImage drawn, expected;
    look(c.bytes, ours, drawn);
    EXPECT_EQ(e->Caret(), Utf8::Count(c.bytes)) << c.same;
    look(c.same, theirs, expected);
    ASSERT_EQ(ours.size(), theirs.size()) << c.same;
    for (size_t i = 0; i < ours.size(); i++) {
      EXPECT_EQ(ours[i].x, theirs[i].x) << c.same << " caret " << i;
      EXPECT_EQ(ours[i].y, theirs[i].y) << c.same << " caret " << i;
    }
    ASSERT_EQ(drawn.w * drawn.h, expected.w * expected.h);
    EXPECT_EQ(std::memcmp(drawn.buf, expected.buf, drawn.Size()), 0) << c.same;
  }
}

TEST_F(DlgControlsTest, PastingAHugeLineStopsAtTheLimit) {
  auto* e = d.ItemAs<ui::EditLine>(100);
  ASSERT_NE(e, nullptr);
  hl.Click(e);
  plat::ClipData big;
  big.text = std::string(40000, 'x') + "\nsecond line";
  ASSERT_TRUE(ws.Clip().Put(std::move(big)));
  hl.Key('V', mod::kCtrl);
  EXPECT_EQ(d.GetItemText(100), std::string(ui::EditLine::kDefaultLimit, 'x'));
  e->SetLimit(5);
  e->SetValueText("abc");
  hl.Key(key::kEnd);
  hl.Type("defgh");
  EXPECT_EQ(d.GetItemText(100), "abcde");
}

TEST_F(DlgControlsTest, MouseSelectsByCharacters) {
  auto* e = d.ItemAs<ui::EditLine>(100);
  d.SetItemText(100, "abcdefgh");
  // The caret positions are those of the label layout, kerning included.
  const std::string word = "AVAWATa\xC3\xA9";
  const std::vector<int> xs = ui::CtlPaint::CaretXs(word);
  ASSERT_EQ(xs.size(), 9u);
  UiText label(word, ui::CtlPaint::kTextSize, 0);
  label.align = LXT_LEFT;
  const Matrix4 id;
  for (int i = 0; i <= 8; i++) {
    label.caret = i;
    label.Invalidate();
    label.Update(id, id, id);
    EXPECT_NEAR(xs[static_cast<size_t>(i)], label.caretA.x, 1.0) << i;
    if (i > 0) {
      EXPECT_GT(xs[static_cast<size_t>(i)], xs[static_cast<size_t>(i) - 1]);
    }
  }
  hl.MouseDown(CaretAt(e, 1));
  hl.MouseMove(CaretAt(e, 5), mod::kLeftButton);
  hl.MouseUp(CaretAt(e, 5));
  EXPECT_EQ(e->Selection(), (std::pair<int, int>{1, 5}));
  EXPECT_EQ(e->SelectedText(), "bcde");
  EXPECT_EQ(e->Caret(), 5);
  // Shift with a click extends from the anchor.
  hl.Click(CaretAt(e, 7), mod::kShift);
  EXPECT_EQ(e->SelectedText(), "bcdefg");
  // A double click selects the word under the pointer.
  d.SetItemText(100, "hello big world");
  hl.Click(CaretAt(e, 7));
  hl.Click(CaretAt(e, 7));
  EXPECT_EQ(e->SelectedText(), "big");
}

TEST_F(DlgControlsTest, ReadOnlyAndNumberFields) {
  auto* ro = d.ItemAs<ui::EditLine>(101);
  hl.Click(ro);
  hl.Type("x");
  hl.Key(key::kBackspace);
  EXPECT_EQ(d.GetItemText(101), "read only text");
  hl.Key('A', mod::kCtrl);
  hl.Key('C', mod::kCtrl);
  EXPECT_EQ(Clip(), "read only text");
  hl.Key('V', mod::kCtrl);
  hl.Key('X', mod::kCtrl);
  EXPECT_EQ(d.GetItemText(101), "read only text");
  EXPECT_EQ(d.Count(101, notify::kChanged), 0);

  hl.Click(d.Item(102));
  hl.Type("a1b2");
  EXPECT_EQ(d.GetItemText(102), "12");
  hl.Key('V', mod::kCtrl);  // letters on the clipboard: refused
  EXPECT_EQ(d.GetItemText(102), "12");
  bool ok = false;
  EXPECT_EQ(d.GetItemInt(102, &ok), 12);
  EXPECT_TRUE(ok);
  hl.Key(key::kHome);
  hl.Type("-");
  EXPECT_EQ(d.GetItemText(102), "12") << "a field of whole numbers takes no sign";
  hl.Key('Z', mod::kCtrl);  // the field's own undo: back to before the typing
  EXPECT_EQ(d.GetItemText(102), "");

  // A signed number field: one minus sign, in front only.
  auto* sn = d.ItemAs<ui::EditLine>(102);
  sn->SetOptions(ui::EditLine::kNumber | ui::EditLine::kSigned);
  const struct {
    const char* start;
    int home;  // 1: the caret at the start before typing
    const char* typed;
    const char* result;
  } cases[] = {
      {"", 0, "-50", "-50"}, {"5", 0, "-", "5"},   {"12", 1, "-", "-12"},
      {"-12", 1, "-", "-12"}, {"-12", 1, "3", "-12"}, {"", 0, "4-2", "42"},
  };
  for (const auto& c : cases) {
    sn->SetValueText(c.start);
    if (c.home) hl.Key(key::kHome);
    hl.Type(c.typed);
    EXPECT_EQ(d.GetItemText(102), c.result) << c.start << " + " << c.typed;
  }
}

TEST_F(DlgControlsTest, MultiLineFieldWrapsAndScrolls) {
  auto* e = d.ItemAs<ui::EditLine>(103);
  std::string text = "Error sequence: a -> b\r\n\r\n";
  for (int i = 0; i < 40; i++) text += "word" + std::to_string(i) + " ";
  d.SetItemText(103, text);
  EXPECT_EQ(d.GetItemText(103), text);
  const int lines = e->LineCount();
  EXPECT_GT(lines, 6);  // two lines before the words, then the words wrapped
  const int rows = e->Rows();
  ASSERT_LT(rows, lines);
  ASSERT_TRUE(e->HasBar());
  // Every wrapped line fits the field left of the scroll bar.
  for (int i = 0; i < lines; i++) EXPECT_LE(e->PointOf(i).x, e->BarRect().left);
  EXPECT_EQ(e->TopLine(), lines - rows);  // the caret went to the end
  e->SetSelection(0, 0);
  EXPECT_EQ(e->TopLine(), 0);
  hl.Wheel(HeadlessBackend::Center(e), -120);
  EXPECT_EQ(e->TopLine(), 3);
  // A press under the thumb pages down; dragging the thumb to the top scrolls back.
  const IRect bar = e->BarRect();
  hl.Click(Desk(e, IPoint{bar.left + 2, bar.bottom - 2}));
  EXPECT_EQ(e->TopLine(), std::min(3 + rows, lines - rows));
  const IRect thumb = e->ThumbRect();
  const IPoint grab = Desk(e, IPoint{thumb.left + 2, (thumb.top + thumb.bottom) / 2});
  hl.MouseDown(grab);
  hl.MouseMove(IPoint{grab.x, grab.y - 200}, mod::kLeftButton);
  hl.MouseUp(IPoint{grab.x, grab.y - 200});
  EXPECT_EQ(e->TopLine(), 0);
  EXPECT_EQ(e->Selection(), (std::pair<int, int>{0, 0}));  // the bar leaves the caret alone
  hl.Click(e);
  hl.Key(key::kDown);
  hl.Key(key::kDown, mod::kShift);
  EXPECT_FALSE(e->SelectedText().empty());
}

TEST_F(DlgControlsTest, RadioGroupsClearTheirOwnMembersOnly) {
  hl.Click(d.Item(211));
  hl.Click(d.Item(202));
  EXPECT_TRUE(d.IsChecked(202));
  EXPECT_FALSE(d.IsChecked(201));
  EXPECT_FALSE(d.IsChecked(203));
  EXPECT_TRUE(d.IsChecked(211));  // another group
  hl.Click(d.Item(201));
  EXPECT_TRUE(d.IsChecked(201));
  EXPECT_FALSE(d.IsChecked(202));
  EXPECT_EQ(d.Count(201, notify::kClicked), 1);
  hl.Click(d.Item(201));  // checking the checked one changes nothing
  EXPECT_EQ(d.Count(201, notify::kClicked), 1);
  // The arrows move the check within the group, wrapping; Tab stops at the checked one.
  hl.Key(key::kUp);
  EXPECT_TRUE(d.IsChecked(203));
  EXPECT_TRUE(d.Item(203)->HasFocus());
  EXPECT_TRUE(d.IsChecked(211));
  EXPECT_TRUE(d.Item(203)->Style() & style::kTabStop);
  EXPECT_FALSE(d.Item(201)->Style() & style::kTabStop);
  d.CheckItem(212, true);
  EXPECT_FALSE(d.IsChecked(211));
  EXPECT_TRUE(d.IsChecked(203));
}

TEST_F(DlgControlsTest, CheckBoxToggles) {
  hl.Click(d.Item(301));
  EXPECT_TRUE(d.IsChecked(301));
  hl.Key(key::kSpace);
  EXPECT_FALSE(d.IsChecked(301));
  EXPECT_EQ(d.Count(301, notify::kClicked), 2);
  // Released outside: no toggle.
  hl.MouseDown(HeadlessBackend::Center(d.Item(301)));
  hl.MouseUp(IPoint{5, 580});
  EXPECT_FALSE(d.IsChecked(301));
}

TEST_F(DlgControlsTest, SelectorDropsItsListAndChooses) {
  auto* s = d.ItemAs<ui::Selector>(401);
  s->SetItems({"pixels", "inches", "cm"});
  s->SetCurSel(0);
  hl.Click(s);
  ASSERT_TRUE(s->IsOpen());
  ui::ListBox* l = s->List();
  EXPECT_GE(l->DesktopRect().top, s->DesktopRect().bottom);
  EXPECT_EQ(l->Count(), 3);
  const int ih = l->ItemHeight();
  hl.Click(Desk(l, IPoint{10, 2 + 2 * ih + ih / 2}));
  EXPECT_FALSE(s->IsOpen());
  EXPECT_EQ(s->CurSel(), 2);
  EXPECT_EQ(d.GetItemText(401), "cm");
  EXPECT_EQ(d.Count(401, notify::kSelChange), 1);
  // Escape closes without a choice; a press on the selector closes it too.
  hl.Click(s);
  ASSERT_TRUE(s->IsOpen());
  hl.Key(key::kUp);
  hl.Key(key::kEscape);
  EXPECT_FALSE(s->IsOpen());
  EXPECT_EQ(s->CurSel(), 2);
  hl.Click(s);
  hl.Click(s);
  EXPECT_FALSE(s->IsOpen());
  // The keys on the closed selector.
  hl.Key(key::kUp);
  EXPECT_EQ(s->CurSel(), 1);
  EXPECT_EQ(d.Count(401, notify::kSelChange), 2);
  EXPECT_TRUE(s->HasFocus());
}

TEST_F(DlgControlsTest, SelectorListOpensAboveWhenNoRoomBelow) {
  auto* s = d.ItemAs<ui::Selector>(401);
  for (int i = 0; i < 10; i++) s->AddItem("item " + std::to_string(i));
  hl.Click(s);
  ASSERT_TRUE(s->IsOpen());
  EXPECT_EQ(s->List()->Parent()->DesktopRect().top, s->DesktopRect().bottom);
  EXPECT_EQ(s->List()->Rows(), ui::Selector::kVisibleItems);
  hl.Key(key::kEscape);
  d.MoveTo(IPoint{d.Rect().left, 600 - d.Height()});
  hl.Click(s);
  ASSERT_TRUE(s->IsOpen());
  EXPECT_EQ(s->List()->Parent()->DesktopRect().bottom, s->DesktopRect().top);
}

TEST_F(DlgControlsTest, SelectorWithFreeText) {
  auto* s = d.ItemAs<ui::Selector>(402);
  s->SetItems({"72 dpi", "150 dpi", "300 dpi"});
  ASSERT_NE(s->Edit(), nullptr);
  hl.Click(s->Edit());
  hl.Type("300 dpi");
  EXPECT_EQ(d.GetItemText(402), "300 dpi");
  EXPECT_EQ(s->CurSel(), 2);  // typed text that spells an item
  EXPECT_EQ(d.Count(402, notify::kChanged), 7);
  hl.Type("0");
  EXPECT_EQ(s->CurSel(), -1);
  hl.Click(s->ToDesktop(IPoint{s->Width() - 3, s->Height() / 2}));  // the drop button
  ASSERT_TRUE(s->IsOpen());
  hl.Key(key::kDown);
  hl.Key(key::kEnter);
  EXPECT_FALSE(s->IsOpen());
  EXPECT_EQ(d.GetItemText(402), "72 dpi");
  EXPECT_EQ(d.Count(402, notify::kSelChange), 1);
  EXPECT_TRUE(s->Edit()->HasFocus());
  // Up and Down in the edit line step through the items.
  hl.Key(key::kDown);
  EXPECT_EQ(d.GetItemText(402), "150 dpi");
  EXPECT_EQ(d.Count(402, notify::kSelChange), 2);
}

TEST_F(DlgControlsTest, ListSelectsAndScrolls) {
  auto* l = d.ItemAs<ui::ListBox>(501);
  for (int i = 0; i < 12; i++) l->AddItem("item " + std::to_string(i));
  const int ih = l->ItemHeight();
  hl.Click(Desk(l, IPoint{10, 2 + ih + ih / 2}));
  EXPECT_EQ(l->CurSel(), 1);
  hl.Key(key::kDown);
  EXPECT_EQ(d.GetItemText(501), "item 2");
  EXPECT_EQ(d.Count(501, notify::kSelChange), 2);
  hl.Key(key::kEnd);
  EXPECT_EQ(l->CurSel(), 11);
  EXPECT_EQ(l->TopIndex(), 12 - l->Rows());
  hl.Wheel(HeadlessBackend::Center(l), 120);
  EXPECT_EQ(l->TopIndex(), std::max(0, 12 - l->Rows() - 3));
}

TEST_F(DlgControlsTest, TrackBarFollowsMouseAndKeys) {
  auto* t = d.ItemAs<ui::TrackBar>(601);
  t->SetRange(10, 100);
  t->SetPos(50);
  EXPECT_EQ(d.Count(601, notify::kChanged), 0);  // setting does not notify
  // A press on the channel jumps there: the thumb comes under the pointer.
  const IPoint at{t->Width() - 12, t->Height() / 2};
  hl.Click(Desk(t, at));
  const IRect thumb = t->ThumbRect();
  EXPECT_LE(std::abs((thumb.left + thumb.right) / 2 - at.x), 1);
  EXPECT_GT(t->Pos(), 90);
  // Dragging past the ends stops at them.
  hl.MouseDown(HeadlessBackend::Center(t));
  hl.MouseMove(Desk(t, IPoint{-50, 5}), mod::kLeftButton);
  EXPECT_EQ(t->Pos(), 10);
  hl.MouseMove(Desk(t, IPoint{t->Width() + 50, 5}), mod::kLeftButton);
  hl.MouseUp(Desk(t, IPoint{t->Width() + 50, 5}));
  EXPECT_EQ(t->Pos(), 100);
  const int moves = d.Count(601, notify::kChanged);
  hl.Key(key::kLeft);
  EXPECT_EQ(t->Pos(), 99);
  hl.Key(key::kPageUp);
  EXPECT_EQ(t->Pos(), 90);  // a page is a tenth of the range
  hl.Key(key::kHome);
  EXPECT_EQ(t->Pos(), 10);
  hl.Key(key::kHome);  // no move, no notification
  EXPECT_EQ(d.Count(601, notify::kChanged), moves + 3);
}

TEST_F(DlgControlsTest, ProgressBarFillsItsShare) {
  auto* p = d.ItemAs<ui::ProgressBar>(701);
  p->SetRange(0, 100);
  p->SetPos(40);
  hl.Settle();
  const int inner = p->Width() - 4;
  EXPECT_EQ(p->FilledWidth(), inner * 40 / 100);
  const uint32_t hi = GetSysColor(SysColor::kHighlight);
  const int y = p->Height() / 2;
  EXPECT_EQ(At(Desk(p, IPoint{4, y})), hi);
  EXPECT_EQ(At(Desk(p, IPoint{2 + p->FilledWidth() + 3, y})), GetSysColor(SysColor::kButtonFace));
  p->SetPos(150);  // kept in the range
  EXPECT_EQ(p->Pos(), 100);
  hl.Settle();
  EXPECT_EQ(At(Desk(p, IPoint{p->Width() - 4, y})), hi);
}

}  // namespace
}  // namespace dlg_test
