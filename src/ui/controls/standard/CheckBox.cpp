/*
 * Draws and handles a two-state check box. Clicks released inside the control and space-bar
 * presses go through Toggle, which flips the state with SetCheck and then sends kClicked. SetCheck
 * on its own changes the state without notifying. OnPaint centres the box vertically at the left
 * and puts the label after it, leaving the box to the virtual PaintMark so a subclass can draw a
 * different mark in the same place.
 */
#include "ui/controls/standard/CheckBox.h"

#include <algorithm>

#include "scene/LxText.h"
#include "ui/controls/standard/CtlPaint.h"

namespace ui {

using plat::SysColor;

void CheckBox::SetCheck(bool on) {
  // Setting the state it already has changes nothing and does not repaint.
  if (checked_ == on) return;
  checked_ = on;
  Invalidate();
}

void CheckBox::Toggle() {
  SetCheck(!checked_);
  // The parent is told only after the state has changed, so IsChecked in its handler already gives
  // the new value.
  Notify(plat::notify::kClicked);
}

void CheckBox::PaintMark(SImage& img, const IRect& r) {
  img.FillRect(r.Inflated(-2), CtlPaint::Sys(Usable() ? SysColor::kWindow : SysColor::kButtonFace));
  CtlPaint::Sunken(img, r);
  if (!checked_) return;
  // A tick of three-pixel strokes: down to the lower third, then up to the right.
  const uint32_t c = CtlPaint::TextColor(Usable()) | 0xFF000000u;
  const int s = r.Width();
  // For a 13-pixel box the tick goes from left+3 down to its lowest point at (left+5, top+8), then
  // up to left+10.
  const int x0 = r.left + s * 3 / 13, xm = r.left + s * 5 / 13, x1 = r.left + s * 10 / 13;
  const int ym = r.top + s * 8 / 13;
  for (int x = x0; x <= x1; x++) {
    // Each side of xm rises one pixel per column, so both arms slope at 45 degrees and meet at
    // (xm, ym).
    const int y = x <= xm ? ym - (xm - x) : ym - (x - xm);
    // Each column is max(2, s/6) pixels thick, which is 2 for s = 13. Points for which Pixel gives
    // no pointer are skipped.
    for (int k = 0; k < std::max(2, s / 6); k++)
      if (uint32_t* p = img.Pixel(x, y + k)) *p = c;
  }
}

void CheckBox::OnPaint(SImage& img, const IRect&) {
  img.Fill(CtlPaint::Sys(SysColor::kButtonFace));
  const int box = CtlPaint::Px(13);
  // If the control is shorter than the box, top is negative.
  const int top = (Height() - box) / 2;
  PaintMark(img, IRect{0, top, box, top + box});
  const int tx = box + CtlPaint::Px(5);
  // Width of the focus mark: the text width plus 4, but never past the right edge.
  const int tw = std::min(Width() - tx, CtlPaint::TextWidth(Text()) + 4);
  const IRect t{tx, 0, tx + tw, Height()};
  // The text starts 2 pixels inside the focus rectangle, so the dotted mark surrounds it.
  CtlPaint::Text(img, IRect{tx + 2, 0, Width(), Height()}, Text(), LXT_LEFT, CtlPaint::TextColor(Usable()));
  if (HasFocus()) {
    const int th = CtlPaint::TextHeight() + 2;
    const int ty = (Height() - th) / 2;
    CtlPaint::Focus(img, IRect{t.left, ty, t.right, ty + th});
  }
}

bool CheckBox::OnMouse(const plat::MouseEvent& e) {
  // A press only takes focus and capture. The toggle waits for the release, so sliding off the
  // control before letting go cancels it.
  if (e.kind == plat::MouseKind::kLeftDown || e.kind == plat::MouseKind::kLeftDouble) {
    FocusOnPress();
    SetCapture();
    return true;
  }
  if (e.kind == plat::MouseKind::kLeftUp && HasCapture()) {
    ReleaseCapture();
    // Only a release inside the control's own bounds toggles it.
    if (e.pos.x >= 0 && e.pos.y >= 0 && e.pos.x < Width() && e.pos.y < Height()) Toggle();
    return true;
  }
  // Moves are reported as handled. Any other mouse input is passed on.
  return e.kind == plat::MouseKind::kMove;
}

bool CheckBox::OnKey(const plat::KeyEvent& e) {
  if (e.code == plat::key::kSpace) {
    // Auto-repeat while space is held does not toggle again. Releases and repeats of space are
    // still consumed.
    if (e.down && !e.repeat) Toggle();
    return true;
  }
  return false;
}

}  // namespace ui
