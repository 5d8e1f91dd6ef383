/*
 * Draws every colour variant of one library style in a grid that stretches to fill the control,
 * and reports clicks by column and row. The cell counts come from the fixed cell size, while CellW
 * and CellH divide the real width and height among them. Drawing, hover and presses therefore all
 * use the same fractional cell bounds. The variants are drawn once into cache_; each paint copies
 * it and redraws only the hovered cell over a lighter patch.
 */
#include "ui/tools/StyleLibCtrl.h"

#include <algorithm>
#include <cmath>

#include "frame/CallTrace.h"
#include "frame/StBase.h"
#include "library/Libraries.h"
#include "scene/AppState.h"
#include "scene/LxShape.h"
#include "ui/controls/CtlDraw.h"

namespace ui {

using namespace plat;

int StyleLibCtrl::CellSize() { return static_cast<int>(40 * StBase::ui_scale); }
int StyleLibCtrl::Columns() const { return std::max(1, Width() / CellSize()); }
int StyleLibCtrl::Rows() const { return std::max(1, Height() / CellSize()); }
// With width 130 at scale 1 there are 3 columns of 43.33 pixels each; the fractional width keeps
// the grid flush with the right edge.
float StyleLibCtrl::CellW() const { return static_cast<float>(Width()) / static_cast<float>(Columns()); }
float StyleLibCtrl::CellH() const { return static_cast<float>(Height()) / static_cast<float>(Rows()); }

// Forget forces the cached variants to be drawn again even when the style number is unchanged.
void StyleLibCtrl::SetStyle(int s) {
  style = s;
  hover_col = hover_row = -1;
  Forget();
  if (Exists()) Invalidate();
}

void StyleLibCtrl::Draw(SImage& dc, const IRect& r) {
  const int cols = Columns(), rows = Rows();
  const float cw = CellW(), ch = CellH();
  if (cached_style_ != style || cache_.w != r.Width() || cache_.h != r.Height()) {
    if (!CHECKED_T("bi.Create(dx,dy)", cache_.Create(r.Width(), r.Height(), kBack | 0xFF000000u))) return;
    const float item = static_cast<float>(static_cast<int>(30 * StBase::ui_scale));
    for (int v = 0; v < rows; v++)
      for (int u = 0; u < cols; u++) {
        std::unique_ptr<LxShape> itm = Libraries::stlib.GetVariant(style, u, v, cols, rows, App().gscene);
        if (!itm) continue;
        const double x = (u + 0.5) * cw, y = (v + 0.5) * ch;
        CHECKED_T("StBase::stlib.DrawItem(img,CPoint(IROUND(x),IROUND(y)),itm,SIMG_DXY)",
                  LxStyleLib::DrawItem(cache_, IPoint{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))},
                                       *itm, item));
      }
    for (int u = 1; u < cols; u++) CtlDraw::ShadeVLine(cache_, static_cast<int>(u * cw), 0, r.bottom, -12);
    for (int v = 1; v < rows; v++) CtlDraw::ShadeHLine(cache_, static_cast<int>(v * ch), 0, r.right, -12);
    cached_style_ = style;
  }
  cache_.Copy(dc, IPoint{0, 0});
  // The hovered cell is widened by 2 pixels on every side and filled with kHover. Its variant is
  // then drawn again at the centre, over the cached copy.
  if (hover_col >= 0 && hover_row >= 0) {
    const IRect cell{static_cast<int>(hover_col * cw) - 2, static_cast<int>(hover_row * ch) - 2,
                     static_cast<int>((hover_col + 1) * cw) + 2, static_cast<int>((hover_row + 1) * ch) + 2};
    SImage lit;
    if (lit.Create(cell.Width(), cell.Height(), kHover | 0xFF000000u)) {
      lit.Copy(dc, IPoint{cell.left, cell.top});
      std::unique_ptr<LxShape> itm = Libraries::stlib.GetVariant(style, hover_col, hover_row, cols, rows, App().gscene);
      if (itm)
        LxStyleLib::DrawItem(dc, IPoint{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2}, *itm,
                             static_cast<float>(static_cast<int>(30 * StBase::ui_scale)));
    }
    Frame(dc, cell, RGB_MAKE(134, 180, 202));
  }
  Frame(dc, r, RGB_MAKE(160, 168, 180));
}

int StyleLibCtrl::OnMove(unsigned, int x, int y) {
  // Clamping maps every point, including the right and bottom edges, to a cell, so a move never
  // clears the hover; only OnLeave does.
  const int u = std::clamp(static_cast<int>(x / CellW()), 0, Columns() - 1);
  const int v = std::clamp(static_cast<int>(y / CellH()), 0, Rows() - 1);
  if (u == hover_col && v == hover_row) return 0;
  hover_col = u;
  hover_row = v;
  return 1;
}

int StyleLibCtrl::OnLeave() {
  if (hover_col < 0) return 0;
  hover_col = hover_row = -1;
  return 1;
}

int StyleLibCtrl::OnPress(unsigned, int x, int y) {
  // The press posts its own cell whether or not it matches the hover.
  const int u = std::clamp(static_cast<int>(x / CellW()), 0, Columns() - 1);
  const int v = std::clamp(static_cast<int>(y / CellH()), 0, Rows() - 1);
  if (Parent()) Parent()->Post(msg::kULibClick, u, v);
  return 0;
}

}  // namespace ui
