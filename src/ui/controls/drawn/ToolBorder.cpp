/*
 * Paints a tool-window border: bottom ones ramped, side ones flat, each bevelled.
 */
#include "ui/controls/drawn/ToolBorder.h"

#include "ui/controls/CtlDraw.h"

namespace ui {

void ToolBorder::Draw(SImage& dc, const IRect& r) {
  if (p2 == 3)
    Ramp(dc, r, kLight, kSide);
  else
    dc.FillRect(r, kSide);
  CtlDraw::Bevel2(dc, r, 15, 2, 3, 20);
}

}  // namespace ui
