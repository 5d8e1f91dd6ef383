#include "ui/colors/GradView.h"

#include "raster/Gradient.h"
#include "ui/controls/CtlDraw.h"

namespace ui {

void GradView::Draw(SImage& dc, const IRect& r) {
  const IRect in = r.Inflated(-1);
  CtlDraw::Checker(dc, in, 5);
  if (grad) {
    Gradient g = *grad;
    g.rct = in;
    g.from = IPoint{r.left, r.Height() / 2};
    g.to = IPoint{r.right - 1, r.Height() / 2};
    FillGradient(dc, g);
  }
  CtlDraw::Bevel2(dc, r, 15, 2, 3, 20);
}

}  // namespace ui
