/*
 * Shows the shapes of one library category as a grid of square cells and turns mouse moves and
 * presses into a hovered entry and a click message. Draw keeps the grid without the hover in
 * cache_ and rebuilds it only when the category, scroll offset or size changes. The hovered entry
 * is then drawn enlarged over the copy. OnMove and OnPress both go through EntryAt, so a press
 * counts only on the entry the last move marked.
 */
#include "ui/tools/ObjLibCtrl.h"

#include <algorithm>

#include "frame/CallTrace.h"
#include "frame/StBase.h"
#include "library/Libraries.h"
#include "raster/ColorConv.h"
#include "scene/ObjFactory.h"
#include "styles/StyleParam.h"
#include "ui/controls/CtlDraw.h"

namespace ui {

using namespace plat;

// At ui_scale 1 this is 8 + 35 = 43 pixels; at 1.5 it is 12 + 52 = 64, since each part is
// truncated on its own.
int ObjLibCtrl::Cell() {
  const float s = StBase::ui_scale;
  return static_cast<int>(8 * s) + static_cast<int>(35 * s);
}

int ObjLibCtrl::Columns() const { return std::max(1, Width() / Cell()); }

// Rounds up: 10 shapes over 4 columns need 3 rows.
int ObjLibCtrl::Rows() const {
  const int n = Libraries::slib.CountShapes(cat), c = Columns();
  return (n + c - 1) / c;
}

// The row counts from the scroll offset: with offset -43 and cells of 43, y = 10 gives y - offset
// = 53, which is row 1. Points right of the last column or past the last entry give -1.
int ObjLibCtrl::EntryAt(int x, int y) const {
  const int c = Cell();
  if (x < 0 || y < 0 || x >= Columns() * c) return -1;
  const int col = x / c, row = (y - offset) / c;
  if (y - offset < 0) return -1;
  const int n = row * Columns() + col;
  return n < Libraries::slib.CountShapes(cat) ? n : -1;
}

// Scroll and hover are reset because both refer to the old category's grid.
void ObjLibCtrl::SetCategory(int c) {
  cat = c;
  offset = 0;
  hovered = -1;
  if (Exists()) Invalidate();
}

void ObjLibCtrl::DrawEntry(SImage& dc, int i, bool hot) const {
  const int c = Cell(), cols = Columns();
  const int x = (i % cols) * c, y = (i / cols) * c + offset;
  const IRect ir{x, y, x + c, y + c};
  if (hot) dc.FillRect(ir.Inflated(5), RGB_MAKE(255, 255, 255) | 0xFF000000u);
  LxObj* entry = Libraries::slib.GetShape(cat, i);
  if (!entry) return;
  // A copy is recoloured and scaled, so the library's own shape keeps its style and transform.
  std::unique_ptr<LxObj> shp = ObjFactory::Copy(*entry);
  if (!shp) return;
  HslColor fill = hot ? RgbToHsl(80, 147, 179) : kFill;
  shp->SetParam("styles.gradient.color", style_param::Address(fill));
  const int size = static_cast<int>(35 * StBase::ui_scale);
  const float k = hot ? size : size * 0.8f;
  const Matrix4 m;
  shp->transform = Matrix4::Scaling(k, k);
  CHECKED_RC_T("shp->Update(m,m,m)", shp->Update(m, m, m));
  CHECKED_RC_T("shp->Render(si,CPoint(ir.left+idx2/2,ir.top+idx2/2))", shp->Render(dc, IPoint{x + c / 2, y + c / 2}));
  if (hot) Frame(dc, ir.Inflated(5), RGB_MAKE(134, 180, 202));
}

void ObjLibCtrl::Draw(SImage& dc, const IRect& r) {
  const int c = Cell(), cols = Columns(), n = Libraries::slib.CountShapes(cat);
  // The grid is drawn again only when it changed; a hover draws one cell over it.
  if (cached_cat_ != cat || cached_offset_ != offset || cache_.w != r.Width() || cache_.h != r.Height()) {
    if (!CHECKED_T("si.Create(dx,dy)", cache_.Create(r.Width(), r.Height(), kBack | 0xFF000000u))) return;
    for (int i = 0; i < n; i++) {
      const int y = (i / cols) * c + offset;
      // Only cells that reach into the visible height are drawn.
      if (y + c > 0 && y < r.bottom) DrawEntry(cache_, i, false);
    }
    for (int x = c; x < cols * c; x += c) CtlDraw::ShadeVLine(cache_, x, 0, r.bottom, -12);
    for (int y = offset + c; y < r.bottom; y += c)
      if (y > 0) CtlDraw::ShadeHLine(cache_, y, 0, cols * c, -12);
    Frame(cache_, r, RGB_MAKE(160, 168, 180));
    cached_cat_ = cat;
    cached_offset_ = offset;
  }
  cache_.Copy(dc, IPoint{0, 0});
  if (hovered >= 0 && hovered < n) DrawEntry(dc, hovered, true);
}

int ObjLibCtrl::OnMove(unsigned, int x, int y) {
  const int e = EntryAt(x, y);
  if (e == hovered) return 0;
  hovered = e;
  return 1;
}

int ObjLibCtrl::OnLeave() {
  if (hovered < 0) return 0;
  hovered = -1;
  return 1;
}

int ObjLibCtrl::OnPress(unsigned, int x, int y) {
  const int e = EntryAt(x, y);
  if (e >= 0 && e == hovered && Parent()) Parent()->Post(msg::kULibClick, cat, e);
  return 0;
}

}  // namespace ui
