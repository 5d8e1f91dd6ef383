/*
 * Draws the text in the link colour (the disabled text colour when unusable) with an underline and
 * a focus rectangle. A left press captures the mouse, so the release is seen even outside the
 * control; kClicked is told only for a release inside it, or for a Space press.
 */
#include "ui/controls/standard/LinkLabel.h"

#include <algorithm>

#include "scene/LxText.h"
#include "ui/controls/standard/CtlPaint.h"

namespace ui {

bool LinkLabel::OnCreate() {
  SetCursor(plat::Cursor::kHand);
  return true;
}

void LinkLabel::OnPaint(SImage& img, const IRect&) {
  img.Fill(CtlPaint::Sys(plat::SysColor::kButtonFace));
  const uint32_t colour = Usable() ? kLinkColor : CtlPaint::TextColor(false);
  CtlPaint::Text(img, IRect{0, 0, Width(), Height()}, Text(), LXT_LEFT, colour);
  // The underline under the text's baseline.
  const int tw = std::min(Width(), CtlPaint::TextWidth(Text()));
  const int th = CtlPaint::TextHeight();
  // The underline sits Px(2) above the bottom of the vertically centred text; with Height 20, th
  // 14 and Px(2) as 2, y = 34/2 - 2 = 15.
  const int y = (Height() + th) / 2 - CtlPaint::Px(2);
  // Setting the top byte makes the fill opaque, since kLinkColor carries only 0x00RRGGBB.
  img.FillRect(IRect{0, y, tw, y + std::max(1, CtlPaint::Px(1))}, colour | 0xFF000000u);
  if (HasFocus()) CtlPaint::Focus(img, IRect{0, 0, std::min(Width(), tw + 2), Height()});
}

bool LinkLabel::OnMouse(const plat::MouseEvent& e) {
  if (e.kind == plat::MouseKind::kLeftDown) {
    FocusOnPress();
    SetCapture();
    return true;
  }
  if (e.kind == plat::MouseKind::kLeftUp && HasCapture()) {
    ReleaseCapture();
    if (e.pos.x >= 0 && e.pos.y >= 0 && e.pos.x < Width() && e.pos.y < Height()) Notify(plat::notify::kClicked);
    return true;
  }
  // Moves count as handled; other mouse events, such as the right button, are reported unhandled.
  return e.kind == plat::MouseKind::kMove;
}

bool LinkLabel::OnKey(const plat::KeyEvent& e) {
  if (e.code != plat::key::kSpace) return false;
  // Held-key repeats and the release are consumed without another click.
  if (e.down && !e.repeat) Notify(plat::notify::kClicked);
  return true;
}

}  // namespace ui
