/*
 * SetMarked keeps marked at 0 or 1 and repaints only on a change. Draw paints the background or
 * the face, a ramp when marked, a bottom band, dark side lines on hover when not marked, and the
 * right-aligned caption.
 */
#include "ui/controls/drawn/TmcButton.h"

#include "platform/api/Services.h"
#include "scene/LxText.h"
#include "ui/controls/CtlDraw.h"

namespace ui {

void TmcButton::SetMarked(int m) {
  // Any non-zero flag counts as 1, so SetMarked(2) after SetMarked(1) changes and repaints
  // nothing.
  m = m ? 1 : 0;
  if (m == marked) return;
  marked = m;
  if (Exists()) Invalidate();
}

void TmcButton::Draw(SImage& dc, const IRect& r) {
  const int w = r.Width(), h = r.Height();
  if (bsi)
    DrawBackground(dc);
  else
    dc.FillRect(r, plat::GetSysColor(plat::SysColor::kButtonFace));
  if (marked) Ramp(dc, r, RGB_MAKE(224, 232, 238), RGB_MAKE(236, 236, 241));
  // The band along the bottom: transparent at the ends, opaque at the middle.
  for (int y = h - 2; y < h; y++)
    CtlDraw::RampHLine(dc, y, w, ARGB_MAKE(0, 134, 180, 202), ARGB_MAKE(255, 134, 180, 202), 1);
  // The side shading shows hover only on unmarked buttons; a marked button already has its ramp.
  if (LookHover() && !marked) {
    CtlDraw::ShadeVLine(dc, 0, 0, h - 2, -25);
    CtlDraw::ShadeVLine(dc, w - 1, 0, h - 2, -25);
  }
  Caption(dc, Text(), IRect{4, 0, w - 10, h - 2}, LXT_RIGHT, LookHover() ? 0.2f : 0.1f, kInk, kFont);
}

}  // namespace ui
