/*
 * Draws and handles one menu item, whose text is split at the first '#' into label and shortcut. A
 * slider maps a client x along the track from 30 to menu_width - 15 onto 0..kSliderMax. On a press
 * or a captured drag it posts the new position to its parent menu, but only when the position
 * changes.
 */
#include "ui/controls/menu/MenuButton.h"

#include <algorithm>

#include "scene/LxText.h"
#include "ui/controls/CtlDraw.h"
#include "ui/controls/standard/CtlPaint.h"

namespace ui {

std::string MenuButton::Label(const std::string& text) {
  const size_t hash = text.find('#');
  // "Open#Ctrl+O" gives "Open"; a text without '#' is its own label.
  return hash == std::string::npos ? text : text.substr(0, hash);
}

std::string MenuButton::Shortcut(const std::string& text) {
  const size_t hash = text.find('#');
  return hash == std::string::npos ? std::string() : text.substr(hash + 1);
}

void MenuButton::SetPosition(int pos) {
  pos = std::clamp(pos, 0, kSliderMax);
  if (pos == position) return;
  position = pos;
  if (Exists()) Invalidate();
}

int MenuButton::PositionAt(int x) const {
  const int span = std::max(1, TrackRight() - TrackLeft());
  const int px = std::clamp(x, TrackLeft(), TrackRight()) - TrackLeft();
  // Rounds to nearest: menu_width 270 gives a track from 30 to 255 with a span of 225, and x 142
  // gives px 112, so (22400 + 112) / 225 = 100.
  return (px * kSliderMax + span / 2) / span;
}

void MenuButton::SlideTo(int x) {
  const int pos = PositionAt(x);
  if (pos == position) return;
  position = pos;
  if (Parent()) Parent()->Post(plat::msg::kUMenuSlider, item, position);
}

int MenuButton::OnPress(unsigned, int x, int) {
  if (kind == Kind::kSlider) {
    SlideTo(x);
    return 1;
  }
  return 0;
}

int MenuButton::OnMove(unsigned, int x, int) {
  if (kind == Kind::kSlider && captured) SlideTo(x);
  return 1;
}

void MenuButton::Draw(SImage& dc, const IRect& r) {
  if (bsi) DrawBackground(dc);
  else dc.FillRect(r, RGB_MAKE(255, 255, 255));
  const int h = r.Height();
  switch (kind) {
    case Kind::kSeparator:
      CtlDraw::ShadeHLine(dc, 5, 25, r.right - 10, -40);
      CtlDraw::ShadeHLine(dc, 6, 25, r.right - 10, 40);
      return;
    case Kind::kSlider: {
      const int y = h / 2, x0 = TrackLeft(), x1 = TrackRight();
      CtlDraw::ShadeHLine(dc, y - 1, x0, x1, -60);
      CtlDraw::ShadeHLine(dc, y, x0, x1, -20);
      CtlDraw::ShadeHLine(dc, y + 1, x0, x1, 40);
      // This is the inverse of PositionAt: position 100 on the track 30..255 puts tx at 142, and
      // the thumb spans 138..147.
      const int tx = x0 + (x1 - x0) * position / kSliderMax;
      const IRect thumb{tx - 4, y - 6, tx + 5, y + 7};
      Ramp(dc, thumb, LookHover() ? RGB_MAKE(249, 251, 251) : RGB_MAKE(236, 236, 241),
           RGB_MAKE(134, 180, 202));
      CtlDraw::Bevel(dc, thumb, 15, 2, 40);
      return;
    }
    case Kind::kList:
      return;
    case Kind::kText:
      break;
  }
  // A caption gets no hover band, like a disabled item, but takes its own darker ink below; a
  // check item counts as enabled.
  const bool enabled = flags != kDisabled && flags != kCaption;
  if (enabled && LookHover()) {
    const IRect band{25, 1, std::max(26, menu_width - 10), h - 1};
    Ramp(dc, band, RGB_MAKE(249, 251, 251), kHighlight);
    CtlDraw::Bevel(dc, band, 15, 2, 20);
  }
  DrawIcon(dc, 7, (h - 16) / 2);
  const uint32_t ink = flags == kCaption ? kCaptionInk : !enabled ? kGrey : flags == kRed ? kRedInk : RGB_MAKE(0, 0, 0);
  CtlPaint::Text(dc, IRect{30, 0, std::max(31, menu_width - 15), h}, Label(Text()), LXT_LEFT, ink);
  const std::string keys = Shortcut(Text());
  if (!keys.empty())
    Caption(dc, keys, IRect{30, 0, std::max(31, menu_width - 15), h}, LXT_RIGHT, 0, kGrey, "", -5);
}

}  // namespace ui
