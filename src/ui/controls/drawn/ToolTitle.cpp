#include "ui/controls/drawn/ToolTitle.h"

#include "scene/LxText.h"
#include "ui/controls/CtlDraw.h"

namespace ui {

void ToolTitle::Draw(SImage& dc, const IRect& r) {
  const int h = r.Height();
  dc.FillRect(r, kFace);
  const int at = (h - 16) / 2;
  DrawIcon(dc, at, at);
  const int tx = iconshow && icon.buf ? at + icon.w + 5 : at;
  Caption(dc, Text(), IRect{tx, 0, r.right - 2, h}, LXT_LEFT, 0);
  CtlDraw::Bevel2(dc, r, 1 | 4 | 8, 2, 3, 20);  // top, left and right: the window goes on below
}

}  // namespace ui
