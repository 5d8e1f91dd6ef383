/*
 * Draws the gradient inside a one-pixel margin, or a checker board when no gradient is set, under
 * a bevel.
 */
#include "ui/colors/GradView.h"

#include "raster/Gradient.h"
#include "ui/controls/CtlDraw.h"

namespace ui {

void GradView::Draw(SImage& dc, const IRect& r) {
  const IRect in = r.Inflated(-1);
  if (grad) CtlDraw::GradientSwatch(dc, *grad, in, 5);
  else CtlDraw::Checker(dc, in, 5);
  CtlDraw::Bevel2(dc, r, 15, 2, 3, 20);
}

}  // namespace ui
