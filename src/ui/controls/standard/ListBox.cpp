/*
 * Keeps the items, the selected index sel_ (-1 for none) and the first shown item top_; every
 * rectangle is worked out from Width, Height and ItemHeight inside a 2-pixel sunken edge.
 * SetCurSel and SetTopIndex only repaint, while UserSelect, which the mouse and keys use, also
 * scrolls the item into view and tells kSelChange. A left press sets drag_ to selecting or, on the
 * thumb, to dragging, and the release ends it. on_choose and on_cancel report Enter, Escape and
 * releases to an owner such as the selector's drop-down.
 */
#include "ui/controls/standard/ListBox.h"

#include <algorithm>

#include "scene/LxText.h"
#include "ui/controls/standard/CtlPaint.h"

namespace ui {

using plat::SysColor;

// Returns an empty rectangle when there is no width or no draw callback, so callers can test
// IsEmpty; otherwise a strip width pixels wide at r's left, inset Px(2) at the top and bottom.
IRect ItemMark::Place(const IRect& r) const {
  if (width <= 0 || !draw) return IRect{};
  const int pad = CtlPaint::Px(2);
  return IRect{r.left, r.top + pad, r.left + width, r.bottom - pad};
}

int ItemMark::Draw(SImage& img, int item, const IRect& r) const {
  const IRect m = Place(r);
  // The text keeps r's left when no mark is placed, when the item is negative (the selector passes
  // -1 for no selection), or when the callback reports that the item has none.
  if (m.IsEmpty() || item < 0 || !draw(img, item, m)) return r.left;
  return m.right + CtlPaint::Px(4);
}

// Unlike SetItems, adding keeps the selection and scroll position.
void ListBox::AddItem(const std::string& s) {
  items_.push_back(s);
  Invalidate();
}

void ListBox::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  // The old indexes mean nothing for new items, so the selection and scroll are reset.
  sel_ = -1;
  top_ = 0;
  Invalidate();
}

void ListBox::Clear() { SetItems({}); }

int ListBox::FindExact(const std::string& s) const {
  for (int i = 0; i < Count(); i++)
    if (items_[static_cast<size_t>(i)] == s) return i;
  return -1;
}

void ListBox::SetCurSel(int i) {
  // Any out-of-range index, -1 included, clears the selection; no kSelChange is told.
  sel_ = (i >= 0 && i < Count()) ? i : -1;
  if (sel_ >= 0) Reveal(sel_);
  Invalidate();
}

void ListBox::SetTopIndex(int i) {
  // Keeps the last page full: 10 items with 4 rows allow tops 0 to 6; when the items all fit, only
  // 0.
  top_ = std::clamp(i, 0, std::max(0, Count() - Rows()));
  Invalidate();
}

int ListBox::ItemHeight() const { return CtlPaint::LineStep() + CtlPaint::Px(2); }

// The 4 is the 2-pixel edge at the top and bottom; there is at least one row even when the box is
// shorter than an item.
int ListBox::Rows() const { return std::max(1, (Height() - 4) / ItemHeight()); }

bool ListBox::HasBar() const { return Count() > Rows(); }

IRect ListBox::BarRect() const {
  const int bw = CtlPaint::Px(14);
  return IRect{Width() - 2 - bw, 2, Width() - 2, Height() - 2};
}

IRect ListBox::ThumbRect() const {
  const IRect b = BarRect();
  const int n = std::max(1, Count());
  // The thumb's height is the visible fraction of the bar, at least Px(10): a 100-pixel bar
  // showing 4 of 20 items gives 20.
  const int h = std::max(CtlPaint::Px(10), b.Height() * Rows() / n);
  const int span = std::max(1, Count() - Rows());
  // The thumb moves linearly over the free track: bar 100, thumb 20, top_ 8 of a span of 16 puts
  // it 40 pixels down.
  const int y = b.top + (b.Height() - h) * top_ / span;
  return IRect{b.left, y, b.right, y + h};
}

IRect ListBox::TextRect(int y) const {
  // The text starts Px(3) inside the edge and ends one pixel short of the bar, or of the edge when
  // there is no bar.
  return IRect{2 + CtlPaint::Px(3), y, (HasBar() ? BarRect().left : Width() - 2) - 1, y + ItemHeight()};
}

IRect ListBox::MarkRect(int i) const {
  // Items scrolled out of view have no mark rectangle.
  if (i < top_ || i >= std::min(Count(), top_ + Rows())) return IRect{};
  return mark.Place(TextRect(2 + (i - top_) * ItemHeight()));
}

int ListBox::ItemAt(IPoint p) const {
  // Points on the edges or on the bar hit no item, nor do rows below the last item.
  if (p.x < 2 || p.x >= (HasBar() ? BarRect().left : Width() - 2) || p.y < 2) return -1;
  const int i = top_ + (p.y - 2) / ItemHeight();
  return i < Count() ? i : -1;
}

void ListBox::Reveal(int i) {
  if (i < top_) top_ = i;
  if (i >= top_ + Rows()) top_ = i - Rows() + 1;
  // The same range as SetTopIndex, so a revealed item never leaves the last page short.
  top_ = std::clamp(top_, 0, std::max(0, Count() - Rows()));
}

void ListBox::UserSelect(int i) {
  // Moves past either end, such as Down on the last item, stop at the first or last item.
  i = std::clamp(i, 0, Count() - 1);
  // An empty list has nothing to select.
  if (i < 0) return;
  Reveal(i);
  Invalidate();
  // Choosing the current item again still scrolls it into view and repaints, but tells nothing.
  if (i == sel_) return;
  sel_ = i;
  Notify(plat::notify::kSelChange);
}

void ListBox::OnPaint(SImage& img, const IRect&) {
  const bool usable = Usable();
  img.Fill(CtlPaint::Sys(usable ? SysColor::kWindow : SysColor::kButtonFace));
  const int ih = ItemHeight();
  const int right = HasBar() ? BarRect().left : Width() - 2;
  // Rows are drawn from top_ until the items run out or the bottom edge is reached; the last row
  // is clipped to the edge.
  for (int i = top_, y = 2; i < Count() && y < Height() - 2; i++, y += ih) {
    const IRect r{2, y, right, std::min(y + ih, Height() - 2)};
    uint32_t fg = CtlPaint::TextColor(usable);
    if (i == sel_) {
      img.FillRect(r, CtlPaint::Sys(SysColor::kHighlight));
      fg = plat::GetSysColor(SysColor::kHighlightText);
    }
    const IRect text = TextRect(y);
    const int x = mark.Draw(img, i, text);
    CtlPaint::Text(img, IRect{x, y, text.right, text.bottom}, items_[static_cast<size_t>(i)], LXT_LEFT, fg);
    if (i == sel_ && HasFocus()) CtlPaint::Focus(img, r);
  }
  if (HasBar()) {
    const IRect b = BarRect();
    img.FillRect(b, CtlPaint::Sys(SysColor::kButtonLight));
    const IRect t = ThumbRect();
    img.FillRect(t, CtlPaint::Sys(SysColor::kButtonFace));
    CtlPaint::Raised(img, t);
  }
  // The edge is drawn last so neither the rows nor the bar cover it.
  CtlPaint::Sunken(img, ClientRect());
}

bool ListBox::OnMouse(const plat::MouseEvent& e) {
  switch (e.kind) {
    case plat::MouseKind::kLeftDown:
    case plat::MouseKind::kLeftDouble: {
      FocusOnPress();
      SetCapture();
      const IRect b = BarRect();
      // A press on the bar scrolls instead of selecting: a page above or below the thumb, or, on
      // the thumb, a drag that remembers where and at which top it was grabbed.
      if (HasBar() && e.pos.x >= b.left) {
        const IRect t = ThumbRect();
        if (e.pos.y < t.top) {
          SetTopIndex(top_ - Rows());
        } else if (e.pos.y >= t.bottom) {
          SetTopIndex(top_ + Rows());
        } else {
          drag_ = 2;
          grab_y_ = e.pos.y;
          grab_top_ = top_;
        }
        return true;
      }
      drag_ = 1;
      const int i = ItemAt(e.pos);
      if (i >= 0) UserSelect(i);
      return true;
    }
    case plat::MouseKind::kMove:
      if (drag_ == 1 && HasCapture()) {
        // A drag selects the row under the pointer, but at most one row beyond those shown, so
        // holding the pointer above or below the list scrolls one item per move.
        const int i = std::clamp(top_ + (e.pos.y - 2) / ItemHeight(), top_ - 1, top_ + Rows());
        if (Count() > 0) UserSelect(i);
      } else if (drag_ == 2 && HasCapture()) {
        const IRect b = BarRect();
        const int free = std::max(1, b.Height() - ThumbRect().Height());
        // The pointer's travel is turned into rows in proportion: with 80 free pixels and 16 rows
        // to scroll, 20 pixels down add 4 to the top at the grab.
        SetTopIndex(grab_top_ + (e.pos.y - grab_y_) * std::max(0, Count() - Rows()) / free);
      }
      return true;
    case plat::MouseKind::kLeftUp: {
      const int was = drag_;
      drag_ = 0;
      if (HasCapture()) ReleaseCapture();
      // Only a release after a selecting press (not a bar press), over an item, chooses it.
      if (was == 1 && on_choose && ItemAt(e.pos) >= 0) on_choose(ItemAt(e.pos));
      return true;
    }
    case plat::MouseKind::kWheel: {
      const int before = top_;
      // Each 120 units of wheel scroll three rows, upward for positive values; a wheel that cannot
      // scroll any further is reported unhandled.
      SetTopIndex(top_ - (e.wheel / 120) * 3);
      return top_ != before;
    }
    default:
      return false;
  }
}

bool ListBox::OnKey(const plat::KeyEvent& e) {
  using namespace plat::key;
  // Releases are consumed for every key except kOther.
  if (!e.down) return e.code != kOther;
  switch (e.code) {
    // With nothing selected, both Up and Down select the first item.
    case kUp: UserSelect(sel_ < 0 ? 0 : sel_ - 1); return true;
    case kDown: UserSelect(sel_ + 1); return true;
    case kHome: UserSelect(0); return true;
    case kEnd: UserSelect(Count() - 1); return true;
    // A page moves the selection by one row less than fit.
    case kPageUp: UserSelect(std::max(0, sel_ - (Rows() - 1))); return true;
    case kPageDown: UserSelect(sel_ + Rows() - 1); return true;
    case kEnter:
      // Enter and Escape are claimed only when a callback is set; otherwise they are left
      // unhandled.
      if (on_choose) on_choose(sel_);
      return on_choose != nullptr;
    case kEscape:
      if (on_cancel) on_cancel();
      return on_cancel != nullptr;
    default:
      return false;
  }
}

}  // namespace ui
