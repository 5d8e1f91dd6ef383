/*
 * Paints a zoom button: a pale ramp that is brighter on hover, then either a plus or minus sign or
 * the icon and caption, with a bevel and a top-half sheen.
 */
#include "ui/controls/drawn/ScaleButton.h"

#include <algorithm>

#include "scene/LxText.h"
#include "ui/controls/CtlDraw.h"

namespace ui {

void ScaleButton::Draw(SImage& dc, const IRect& r) {
  const int w = r.Width(), h = r.Height();
  if (LookHover())
    Ramp(dc, r, RGB_MAKE(224, 240, 247), RGB_MAKE(249, 251, 251));
  else
    Ramp(dc, r, RGB_MAKE(214, 230, 237), RGB_MAKE(239, 241, 241));
  // arm is a quarter of the smaller side, at least 2. For a 24 by 20 button, cx is 12, cy is 10
  // and arm is 5, so the bar covers x 7..17 and is 2 pixels thick.
  const int cx = w / 2, cy = h / 2, arm = std::max(2, std::min(w, h) / 4);
  if (p1 == 1 || p1 == 2) {
    dc.FillRect(IRect{cx - arm, cy - 1, cx + arm + 1, cy + 1}, kSign);
    // The plus adds the vertical bar; the minus keeps only the horizontal one.
    if (p1 == 1) dc.FillRect(IRect{cx - 1, cy - arm, cx + 1, cy + arm + 1}, kSign);
  } else {
    DrawIcon(dc, 10, (h - 16) / 2);
    const int tx = iconshow && icon.buf ? 10 + icon.w + 4 : 10;
    Caption(dc, Text(), IRect{tx, 0, w - 2, h}, LXT_LEFT, 0);
  }
  CtlDraw::Bevel(dc, r, 15, 2, 20);
  Sheen(dc, IRect{1, 1, w - 1, h / 2}, LookHover() ? 110 : 80);
}

}  // namespace ui
