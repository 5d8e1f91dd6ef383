#include "ui/controls/drawn/SizeGrip.h"

namespace ui {

void SizeGrip::Draw(SImage& dc, const IRect& r) {
  const int w = r.Width(), h = r.Height();
  Ramp(dc, r, RGB_MAKE(200, 200, 200), RGB_MAKE(63, 108, 126), 45);
  Sheen(dc, r, LookHover() ? 100 : 40);
  // Grip squares along the diagonal, three rows towards the corner.
  for (int row = 0; row < 3; row++)
    for (int k = 0; k <= row; k++) {
      const int x = w - 4 - 4 * k, y = h - 4 - 4 * (row - k);
      dc.FillRect(IRect{x, y, x + 2, y + 2}, RGB_MAKE(255, 255, 255));
      dc.FillRect(IRect{x - 1, y - 1, x + 1, y + 1}, RGB_MAKE(63, 108, 126));
    }
}

}  // namespace ui
