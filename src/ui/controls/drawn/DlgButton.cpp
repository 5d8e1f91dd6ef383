/*
 * Paints the dialog button: white, then a blue ramp that lightens while hovered, a bevel and a
 * sheen over the top half, then the icon and the caption.
 */
#include "ui/controls/drawn/DlgButton.h"

#include "scene/LxText.h"
#include "ui/controls/CtlDraw.h"

namespace ui {

void DlgButton::Draw(SImage& dc, const IRect& r) {
  const int h = r.Height();
  const bool lit = LookHover();
  dc.FillRect(r, RGB_MAKE(255, 255, 255));
  if (lit)
    Ramp(dc, r, RGB_MAKE(141, 189, 212), RGB_MAKE(248, 248, 253));
  else
    Ramp(dc, r, RGB_MAKE(134, 180, 202), RGB_MAKE(236, 236, 241));
  CtlDraw::Bevel2(dc, r, 15, 2, 3, 20);
  Sheen(dc, IRect{r.left + 1, r.top + 1, r.right - 1, r.top + h / 2}, 90);
  // Centres a 16-pixel icon vertically and uses the same offset from the left edge; for example, a
  // height of 40 gives 12.
  const int at = (h - 16) / 2;
  DrawIcon(dc, at, at);
  // The caption starts 6 pixels past the icon when one is drawn, and otherwise at the icon's
  // offset.
  const int tx = iconshow && icon.buf ? at + icon.w + 6 : at;
  Caption(dc, Text(), IRect{tx, 0, r.right - 2, h}, LXT_LEFT, lit ? 0.5f : 0.1f);
}

}  // namespace ui
