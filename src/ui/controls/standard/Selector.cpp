/*
 * Shows the chosen item, or with free_text_ an edit line, beside a button with an arrow. A press
 * opens Drop, a popup below or above the selector holding a ListBox filled from items_, whose
 * on_choose and on_cancel lead back to Choose and CloseList. sel_ is the chosen item's index; in
 * free-text mode it follows typed text by exact match. A choice by the user tells the parent
 * kSelChange, typed text kChanged. suppress_open_ carries a fact from Drop::OnClose to OnMouse: a
 * press on the selector that closed the popup by activation does not open it again.
 */
#include "ui/controls/standard/Selector.h"

#include <algorithm>

#include "platform/api/WindowSystem.h"
#include "scene/LxText.h"
#include "ui/controls/CtlDraw.h"
#include "ui/controls/standard/CtlPaint.h"

namespace ui {

using plat::SysColor;

// The popup holding the list. Closing it by activating another window ends it
// without a choice.
class Selector::Drop : public plat::Window {
 public:
  explicit Drop(Selector* owner) : owner_(owner) {}
  ~Drop() override { Destroy(); }
  ListBox list;

 protected:
  // The list is inset one pixel, so this fill shows only as a dark border around it.
  void OnPaint(SImage& img, const IRect&) override { img.Fill(CtlPaint::Sys(SysColor::kWindowText)); }
  void OnClose() override {
    // A press on the selector itself closed it: that press must not open it again.
    const IPoint c = plat::WindowSystem::Get()->CursorPos();
    const IRect r = owner_->DesktopRect();
    // OnMouse reads and clears this flag at the next press.
    owner_->suppress_open_ = c.x >= r.left && c.x < r.right && c.y >= r.top && c.y < r.bottom;
    Destroy();
  }

 private:
  Selector* owner_;
};

Selector::Selector() = default;

Selector::~Selector() {
  // The popup is destroyed first, while the selector it points to still exists.
  drop_.reset();
  Destroy();
}

bool Selector::OnCreate() {
  if (free_text_) {
    // The edit line fills the selector except the button.
    const int b = ButtonRect().Width();
    if (!edit_.Make(this, IRect{0, 0, Width() - b, Height()}, kEditId, Text(),
                    plat::style::kVisible | plat::style::kTabStop))
      return false;
    // The selector passes the focus on to its edit line, whose Up and Down (and F4,
    // Alt+Down) work the list.
    SetStyle(plat::style::kTabStop, false);
    edit_.on_key = [this](const plat::KeyEvent& k) {
      using namespace plat::key;
      // Only Up, Down and F4 (Alt+Up and Alt+Down among them) go to the selector's key handling,
      // and they count as used only if it used them; every other key stays with the edit line.
      return (k.code == kUp || k.code == kDown || k.code == kF4) && OnKey(k);
    };
  }
  return true;
}

void Selector::OnSize(int w, int h) {
  // The edit line is moved only once it exists.
  if (free_text_ && edit_.Exists()) edit_.Move(IRect{0, 0, w - ButtonRect().Width(), h});
  Invalidate();
}

IRect Selector::ButtonRect() const {
  // The button is Px(17) + 2 wide, no wider than the selector.
  const int bw = std::min(Width(), CtlPaint::Px(17) + 2);
  return IRect{Width() - bw, 0, Width(), Height()};
}

void Selector::AddItem(const std::string& s) {
  items_.push_back(s);
  Invalidate();
}

void Selector::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  // New items reset the selection; in free-text mode the edit line keeps its text.
  sel_ = -1;
  Invalidate();
}

int Selector::FindExact(const std::string& s) const {
  for (int i = 0; i < Count(); i++)
    if (items_[static_cast<size_t>(i)] == s) return i;
  return -1;
}

void Selector::SetCurSel(int i) {
  sel_ = (i >= 0 && i < Count()) ? i : -1;
  if (free_text_ && sel_ >= 0) {
    // Setting the edit's text tells kChanged, which OnMessage answers with sel_ = FindExact;
    // restoring keeps the chosen index even when an earlier item has the same text.
    const int keep = sel_;
    edit_.SetValueText(items_[static_cast<size_t>(sel_)]);
    sel_ = keep;
  }
  Invalidate();
}

std::string Selector::GetValueText() const {
  if (free_text_) return edit_.GetValueText();
  return sel_ >= 0 ? items_[static_cast<size_t>(sel_)] : std::string();
}

void Selector::SetValueText(const std::string& t) {
  if (free_text_) {
    edit_.SetValueText(t);
    // Text that matches no item leaves no selection.
    sel_ = FindExact(t);
  } else {
    sel_ = FindExact(t);
  }
  Invalidate();
}

bool Selector::IsOpen() const { return drop_ && drop_->Exists(); }

ListBox* Selector::List() const { return IsOpen() ? &drop_->list : nullptr; }

void Selector::OpenList() {
  // No list opens for an empty item list or before the selector is created.
  if (IsOpen() || !Exists() || items_.empty()) return;
  if (!drop_) drop_ = std::make_unique<Drop>(this);
  // The popup is placed in desktop coordinates, at the selector's width.
  const IRect me = DesktopRect();
  const int ih = CtlPaint::LineStep() + CtlPaint::Px(2);
  // Up to kVisibleItems rows at the list's item height, plus 6 for its 2-pixel edge and the
  // 1-pixel border on each side.
  const int h = std::min(Count(), kVisibleItems) * ih + 6;
  IRect r{me.left, me.bottom, me.right, me.bottom + h};
  if (plat::Window* main = plat::WindowSystem::Get()->MainWindow()) {
    // The list opens above when below it would pass the main window's height and there is room
    // above.
    if (r.bottom > main->Height() && me.top - h >= 0) r = IRect{me.left, me.top - h, me.right, me.top};
  }
  plat::CreateParams p;
  p.kind = plat::WindowKind::kPopup;
  p.parent = this;
  p.rect = r;
  p.flags = plat::style::kVisible;
  // drop_ is kept between openings, and its window is created again each time.
  if (!drop_->Create(p)) return;
  ListBox& l = drop_->list;
  // A one-pixel dark line around the list.
  if (!l.Make(drop_.get(), IRect{1, 1, r.Width() - 1, r.Height() - 1}, 1, "", plat::style::kVisible)) {
    drop_->Destroy();
    return;
  }
  // The list gets a copy of the items, the mark and the selection.
  l.SetItems(items_);
  l.mark = mark;
  l.SetCurSel(sel_);
  l.on_choose = [this](int i) { Choose(i); };
  l.on_cancel = [this] { CloseList(); };
  // The list takes the focus, so its keys (Enter, Escape, the arrows) work the popup.
  l.SetFocus();
  Invalidate();
}

void Selector::CloseList() {
  if (!IsOpen()) return;
  drop_->Destroy();
  // The focus goes back to the edit line in free-text mode, otherwise to the selector.
  if (free_text_ && edit_.Exists())
    edit_.SetFocus();
  else if (Exists())
    SetFocus();
  Invalidate();
}

void Selector::Choose(int i) {
  // The list is closed first, so the handler of kSelChange finds it closed and the focus back.
  CloseList();
  if (i >= 0 && i < Count()) UserSelect(i);
}

void Selector::UserSelect(int i) {
  if (i < 0 || i >= Count()) return;
  // In free-text mode the same item still counts as changed when the typed text differs from it,
  // so choosing it puts the item's text back.
  const bool changed = i != sel_ || (free_text_ && edit_.GetValueText() != items_[static_cast<size_t>(i)]);
  if (!changed) return;
  SetCurSel(i);
  Notify(plat::notify::kSelChange);
}

void Selector::OnPaint(SImage& img, const IRect&) {
  const bool usable = Usable();
  img.Fill(CtlPaint::Sys(usable ? SysColor::kWindow : SysColor::kButtonFace));
  const IRect b = ButtonRect();
  if (!free_text_) {
    CtlPaint::Sunken(img, ClientRect());
    const IRect f{2, 2, b.left, Height() - 2};
    uint32_t fg = CtlPaint::TextColor(usable);
    // A focused, closed selector shows its value highlighted.
    if (HasFocus() && !IsOpen()) {
      img.FillRect(f.Inflated(-1), CtlPaint::Sys(SysColor::kHighlight));
      fg = plat::GetSysColor(SysColor::kHighlightText);
    }
    // With nothing selected, sel_ is -1 and no mark is drawn.
    const int x = mark.Draw(img, sel_, IRect{f.left + CtlPaint::Px(3), f.top, f.right - 1, f.bottom});
    CtlPaint::Text(img, IRect{x, f.top, f.right - 1, f.bottom}, GetValueText(), LXT_LEFT, fg);
  }
  const IRect br{b.left, 2, b.right - 2, Height() - 2};
  img.FillRect(br, CtlPaint::Sys(SysColor::kButtonFace));
  if (IsOpen())
    CtlPaint::Pressed(img, br);
  else
    CtlPaint::Raised(img, br);
  // In free-text mode the sunken edge surrounds only the button, two pixels wider to its left.
  if (free_text_) CtlPaint::Sunken(img, IRect{b.left - 2, 0, Width(), Height()});
  // The arrow: a small triangle pointing down.
  const uint32_t ac = CtlPaint::TextColor(usable) | 0xFF000000u;
  const int cx = (br.left + br.right) / 2, cy = (br.top + br.bottom) / 2;
  const int k = CtlPaint::Px(3);
  // A triangle of k + 1 rows, each one pixel narrower on both sides: k 3 gives widths 7, 5, 3 and
  // 1.
  for (int i = 0; i <= k; i++) CtlDraw::HLine(img, cy - k / 2 + i, cx - (k - i), cx + (k - i) + 1, ac);
}

bool Selector::OnMouse(const plat::MouseEvent& e) {
  if (e.kind == plat::MouseKind::kLeftDown || e.kind == plat::MouseKind::kLeftDouble) {
    // Every press consumes the flag, so it stops at most one opening.
    const bool suppress = suppress_open_;
    suppress_open_ = false;
    if (IsOpen()) {
      CloseList();
    } else if (!suppress) {
      // Without an edit line the press focuses the selector itself.
      if (!free_text_) FocusOnPress();
      OpenList();
    }
    return true;
  }
  if (e.kind == plat::MouseKind::kWheel && !IsOpen() && HasFocus()) {
    // Up the wheel selects the previous item; UserSelect ignores a step past either end, and from
    // no selection only down selects item 0.
    UserSelect(sel_ + (e.wheel > 0 ? -1 : 1));
    return true;
  }
  return e.kind == plat::MouseKind::kMove;
}

bool Selector::OnKey(const plat::KeyEvent& e) {
  using namespace plat::key;
  if (!e.down) return false;
  if (e.code == kF4 || ((e.code == kDown || e.code == kUp) && e.Alt())) {
    OpenList();
    return true;
  }
  switch (e.code) {
    // With nothing selected, both Up and Down select the first item.
    case kUp: UserSelect(sel_ < 0 ? 0 : sel_ - 1); return true;
    case kDown: UserSelect(sel_ + 1); return true;
    case kHome: UserSelect(0); return true;
    case kEnd: UserSelect(Count() - 1); return true;
    // Other keys go to on_key when one is set.
    default: return on_key && on_key(e);
  }
}

intptr_t Selector::OnMessage(const plat::Message& m) {
  if (m.what == plat::msg::kCommand && m.a == kEditId && m.b == plat::notify::kChanged) {
    // Typed text stands for the item it spells, if any.
    sel_ = FindExact(edit_.GetValueText());
    // Typing tells kChanged, not kSelChange, whatever it matched.
    Notify(plat::notify::kChanged);
  }
  return 0;
}

}  // namespace ui
