#include "ui/colors/GradView.h"

#include "raster/Gradient.h"

namespace ui {

void GradView::Draw(SImage& dc, const IRect& r) {
  const IRect in = r.Inflated(-1);
  dc.Checker(in, 5);
  if (grad) {
    Gradient g = *grad;
    g.rct = in;
    g.from = IPoint{r.left, r.Height() / 2};
    g.to = IPoint{r.right - 1, r.Height() / 2};
    FillGradient(dc, g);
  }
  dc.Bevel2(r, 15, 2, 3, 20);
}

}  // namespace ui
