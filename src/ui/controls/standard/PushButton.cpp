/*
 * Shows the button pressed while the left button is held with the pointer over it, or while Space
 * is held, and clicks when the mouse button or Space is released. A mouse press captures the
 * mouse, moves track whether the pointer is still over the button, and losing the capture cancels
 * the press. Click sets the static clicking_ for as long as the notification runs, so that
 * Clicking can tell the parent which button sent kClicked.
 */
#include "ui/controls/standard/PushButton.h"

#include "scene/LxText.h"
#include "ui/controls/CtlDraw.h"
#include "ui/controls/standard/CtlPaint.h"

namespace ui {

using plat::SysColor;

void PushButton::SetDefault(bool on) {
  default_ = on;
  Invalidate();
}

PushButton* PushButton::clicking_ = nullptr;

void PushButton::Click() {
  // A disabled button ignores clicks made by the program too.
  if (!Usable()) return;
  // The previous value is put back afterwards, so a click made during another button's
  // notification leaves that outer button in place once it returns.
  PushButton* const outer = clicking_;
  clicking_ = this;
  Notify(plat::notify::kClicked);
  clicking_ = outer;
}

void PushButton::OnPaint(SImage& img, const IRect&) {
  img.Fill(CtlPaint::Sys(SysColor::kButtonFace));
  IRect r = ClientRect();
  const bool pressed = IsDown() || key_down_;
  // The default or focused button gets a one-pixel dark outline, and its face is drawn inside it.
  if (default_ || HasFocus()) {
    const uint32_t dk = CtlPaint::Sys(SysColor::kButtonDarkShadow);
    CtlDraw::HLine(img, r.top, r.left, r.right, dk);
    CtlDraw::HLine(img, r.bottom - 1, r.left, r.right, dk);
    CtlDraw::VLine(img, r.left, r.top, r.bottom, dk);
    CtlDraw::VLine(img, r.right - 1, r.top, r.bottom, dk);
    r = r.Inflated(-1);
  }
  if (pressed)
    CtlPaint::Pressed(img, r);
  else
    CtlPaint::Raised(img, r);
  IRect t = r.Inflated(-2);
  // The text of a pressed button shifts one pixel right and down.
  if (pressed) t = t.Moved(1, 1);
  CtlPaint::Text(img, t, Text(), LXT_CENTER, CtlPaint::TextColor(Usable()));
  if (HasFocus()) CtlPaint::Focus(img, r.Inflated(-CtlPaint::Px(3) - 1));
}

bool PushButton::OnMouse(const plat::MouseEvent& e) {
  const bool over = e.pos.x >= 0 && e.pos.y >= 0 && e.pos.x < Width() && e.pos.y < Height();
  switch (e.kind) {
    case plat::MouseKind::kLeftDown:
    case plat::MouseKind::kLeftDouble:
      FocusOnPress();
      down_ = inside_ = true;
      SetCapture();
      Invalidate();
      return true;
    case plat::MouseKind::kMove:
      // Repaints only when the pointer crosses the edge, which flips IsDown.
      if (down_ && over != inside_) {
        inside_ = over;
        Invalidate();
      }
      return true;
    case plat::MouseKind::kLeftUp:
      // A release with no press of its own, such as one after the capture was lost, is consumed
      // without a click.
      if (!down_) return true;
      down_ = false;
      ReleaseCapture();
      Invalidate();
      if (over) Click();
      return true;
    default:
      return false;
  }
}

bool PushButton::OnKey(const plat::KeyEvent& e) {
  if (e.code != plat::key::kSpace) return false;
  if (e.down && !e.repeat) {
    key_down_ = true;
    Invalidate();
  } else if (!e.down && key_down_) {
    key_down_ = false;
    Invalidate();
    Click();
  }
  return true;
}

// Losing the capture cancels a mouse press without a click; a held Space is not affected.
void PushButton::OnCaptureLost() {
  down_ = inside_ = false;
  Invalidate();
}

}  // namespace ui
