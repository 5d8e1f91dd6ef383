/*
 * Paints the menu-bar button. Hover or press gives a blue-to-white ramp with one darker frame.
 * Otherwise it shows a blue-to-light ramp, a double bevel and a white sheen over the upper half.
 * The icon and caption are drawn last.
 */
#include "ui/controls/drawn/BarButton.h"

#include "scene/LxText.h"
#include "ui/controls/CtlDraw.h"

namespace ui {

void BarButton::Draw(SImage& dc, const IRect& r) {
  const int h = r.Height();
  dc.FillRect(r, RGB_MAKE(255, 255, 255));
  const bool lit = LookHover() || LookPressed();
  if (lit) {
    Ramp(dc, r, kBlue, RGB_MAKE(255, 255, 255));
    CtlDraw::Bevel(dc, r, 15, 2, 20);
  } else {
    Ramp(dc, r, kBlue, kLight);
    CtlDraw::Bevel2(dc, r, 15, 2, 3, 20);
    Sheen(dc, IRect{r.left + 1, r.top + 1, r.right - 1, r.top + h / 2}, 90);
  }
  DrawIcon(dc, 10, (h - 16) / 2);
  // The caption starts 4 pixels past a shown icon: a 16-pixel icon puts it at x 30.
  const int tx = iconshow && icon.buf ? 10 + icon.w + 4 : 10;
  Caption(dc, Text(), IRect{tx, 0, r.right - 2, h}, LXT_LEFT, lit ? 0.5f : 0.1f);
}

}  // namespace ui
