/*
 * Keeps the entry names and the index of the current entry, and paints the current name. A press
 * hands over to open_menu, which reports the pick back through Choose.
 */
#include "ui/controls/drawn/ComboEdit.h"

#include "platform/api/Messages.h"
#include "scene/LxText.h"

namespace ui {

void ComboEdit::SetEntries(std::vector<std::string> names, int current) {
  entries_ = std::move(names);
  // A current index out of range leaves no entry current; for example, 3 with three names gives
  // -1. Draw then shows no text.
  current_ = current >= 0 && current < static_cast<int>(entries_.size()) ? current : -1;
  if (Exists()) Invalidate();
}

void ComboEdit::Choose(int n) {
  if (n < 0 || n >= static_cast<int>(entries_.size())) return;
  current_ = n;
  if (Exists()) {
    RedrawNow();
    PostParent(plat::msg::kUListChange);
  }
}

void ComboEdit::Draw(SImage& dc, const IRect& r) {
  // Remembered so that OnMove can tell whether the hover look has changed since this paint.
  drawn_hover_ = LookHover();
  dc.FillRect(r, drawn_hover_ ? kHoverFace : kFace);
  Frame(dc, r, kFrame);
  if (current_ >= 0) {
    const IRect text{r.left + 6, r.top, r.right - 4, r.bottom};
    Caption(dc, entries_[static_cast<size_t>(current_)], text, LXT_LEFT, 0);
  }
}

int ComboEdit::OnPress(unsigned flags, int x, int y) {
  // The base still posts its press notification before the menu is opened.
  BaseButton::OnPress(flags, x, y);
  if (open_menu) open_menu(*this);
  return 1;
}

int ComboEdit::OnMove(unsigned, int, int) {
  return LookHover() != drawn_hover_;  // repaint when the hover look changes
}

}  // namespace ui
