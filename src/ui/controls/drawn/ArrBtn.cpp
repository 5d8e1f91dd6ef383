/*
 * Paints the arrow button: a face, then a triangle centred in the button and pointing as p1 gives.
 * A disabled button is plain and faint; a pressed one shifts its arrow and bevels darker.
 */
#include "ui/controls/drawn/ArrBtn.h"

#include <algorithm>

#include "ui/controls/CtlDraw.h"

namespace ui {

void ArrBtn::Draw(SImage& dc, const IRect& r) {
  // Without a set size the triangle has a quarter of the shorter side: 16×20 gives 4, and 6×6
  // gives at least 2.
  const int n = arrow > 0 ? arrow : std::max(2, std::min(r.Width(), r.Height()) / 4);
  if (!enabled) {
    dc.FillRect(r, kDisabledFace);
    Triangle(dc, r.Width() / 2, r.Height() / 2, n, p1, kDisabledArrow);
    return;
  }
  const int down = LookPressed();
  dc.FillRect(r, LookHover() ? kHoverFace : kFace);
  Triangle(dc, r.Width() / 2 + down, r.Height() / 2 + down, n, p1, kArrow);
  // The pressed look shades every edge darker by -(-10), so lighter, instead of 20 darker.
  CtlDraw::Bevel(dc, r, 15, 2, down ? -10 : 20);
}

}  // namespace ui
