/*
 * Finds a group afresh each time by scanning the parent's children for radio buttons with the same
 * group number, so membership follows whatever children exist. Choose checks this button, clears
 * the others and moves the group's tab stop to it. Toggle, which clicks and Space reach through
 * CheckBox, acts only on an unchecked button. The arrow keys cycle through the usable, visible
 * members of the group, focusing the next one and toggling it, which tells kClicked.
 */
#include "ui/controls/standard/RadioButton.h"

#include <algorithm>
#include <cmath>

#include "ui/controls/standard/CtlPaint.h"

namespace ui {

using plat::SysColor;

std::vector<RadioButton*> RadioButton::GroupMembers() const {
  std::vector<RadioButton*> out;
  // Without a parent the group is empty, and Choose then only checks this one.
  if (!Parent()) return out;
  for (plat::Window* w : Parent()->Children())
    if (auto* r = dynamic_cast<RadioButton*>(w); r && r->group_ == group_) out.push_back(r);
  return out;
}

void RadioButton::Choose() {
  // Tab stops at the checked button of a group that takes part in tabbing.
  const bool tabbing = (Style() & plat::style::kTabStop) != 0;
  // The group takes part in tabbing when any member, this one included, has kTabStop.
  bool group_tabs = tabbing;
  for (RadioButton* r : GroupMembers()) group_tabs = group_tabs || (r->Style() & plat::style::kTabStop);
  for (RadioButton* r : GroupMembers())
    if (r != this) {
      r->SetCheck(false);
      // Only the checked member keeps kTabStop, so Tab lands on one button per group.
      if (group_tabs) r->SetStyle(plat::style::kTabStop, false);
    }
  if (group_tabs) SetStyle(plat::style::kTabStop, true);
  SetCheck(true);
}

void RadioButton::Toggle() {
  // A checked button stays checked and tells nothing; the user clears it only by choosing another.
  if (checked_) return;
  Choose();
  Notify(plat::notify::kClicked);
}

bool RadioButton::OnKey(const plat::KeyEvent& e) {
  using namespace plat::key;
  if (e.code == kUp || e.code == kLeft || e.code == kDown || e.code == kRight) {
    // Arrow releases are consumed.
    if (!e.down) return true;
    std::vector<RadioButton*> g = GroupMembers();
    g.erase(std::remove_if(g.begin(), g.end(), [](RadioButton* r) { return !r->Usable() || !r->IsVisible(); }),
            g.end());
    auto it = std::find(g.begin(), g.end(), this);
    // When this button is itself disabled or hidden, or no other member can take the move, the
    // arrow is consumed and nothing changes.
    if (it == g.end() || g.size() < 2) return true;
    const int n = static_cast<int>(g.size());
    const int at = static_cast<int>(it - g.begin());
    // Stepping back by n - 1 modulo n avoids a negative index: with 3 buttons at 0, Up gives (0 +
    // 2) % 3 = 2, the last.
    const int step = (e.code == kUp || e.code == kLeft) ? n - 1 : 1;
    RadioButton* next = g[(at + step) % n];
    next->SetFocus();
    next->Toggle();
    return true;
  }
  // Other keys, such as Space, get the check box handling.
  return CheckBox::OnKey(e);
}

void RadioButton::PaintMark(SImage& img, const IRect& r) {
  // A ring shaded like a sunken edge, filled with the window colour, and a dot.
  const float cx = (r.left + r.right) / 2.0f, cy = (r.top + r.bottom) / 2.0f;
  // Each pixel is judged by its centre (the 0.5 offsets) against half the mark's width.
  const float rad = r.Width() / 2.0f;
  const uint32_t fill = CtlPaint::Sys(Usable() ? SysColor::kWindow : SysColor::kButtonFace);
  const uint32_t dark = CtlPaint::Sys(SysColor::kButtonShadow), light = CtlPaint::Sys(SysColor::kButtonHighlight);
  const uint32_t dot = CtlPaint::TextColor(Usable()) | 0xFF000000u;
  for (int y = r.top; y < r.bottom; y++)
    for (int x = r.left; x < r.right; x++) {
      const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      const float d = std::sqrt(dx * dx + dy * dy);
      uint32_t* p = img.Pixel(x, y);
      if (!p || d > rad) continue;
      // The outer band, about 1.2 pixels wide, is dark on the upper-left half and light on the
      // lower-right half.
      if (d > rad - 1.2f)
        *p = (dx + dy < 0) ? dark : light;
      else if (checked_ && d < rad * 0.42f)
        *p = dot;
      else
        *p = fill;
    }
}

}  // namespace ui
