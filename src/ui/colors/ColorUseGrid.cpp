/*
 * Builds and draws the picker's grid of used colours. BuildCells merges near colours until the
 * list fits; SetCells stores the list and repaints. Rows, CellRect and CellAt derive the layout
 * from the cell count. A press hands out the address of the cell's colour.
 */
#include "ui/colors/ColorUseGrid.h"

#include "raster/ColorConv.h"
#include "styles/StyleParam.h"
#include "ui/controls/CtlDraw.h"

namespace ui {

namespace {
// From the first entry on, removes every later entry near an earlier one.
void Merge(std::vector<HslColor>& l, float t) {
  // j walks down from the end, so erasing l[j] never shifts an index still to be visited. Earlier
  // entries always survive over later ones near them.
  for (size_t i = 0; i < l.size(); i++)
    for (size_t j = l.size(); j-- > i + 1;)
      if (ColorNear(l[i], l[j], t)) l.erase(l.begin() + static_cast<std::ptrdiff_t>(j));
}

// Start of part i of n over a length, the first part taking the remainder.
int Start(int i, int n, int length) {
  // For length 100 and n 3: cell 33, rest 1. The starts are 0, 34 and 67, and Start(3) gives 100,
  // so row 0 takes the extra pixel.
  const int cell = length / n, rest = length - cell * n;
  return i == 0 ? 0 : rest + cell * i;
}
}  // namespace

std::vector<HslColor> ColorUseGrid::BuildCells(const std::vector<HslColor>& used) {
  std::vector<HslColor> l;
  l.reserve(used.size() + 3);
  l.push_back(HslColor{0, 0, 240});
  l.push_back(HslColor{0, 0, 0});
  l.insert(l.end(), used.begin(), used.end());
  // Each pass widens the tolerance by 3 and merges again until at most kMaxCells remain; white and
  // black stay first because they come first.
  float t = 3;
  Merge(l, t);
  while (l.size() > kMaxCells) {
    t += 3;
    Merge(l, t);
  }
  // An odd count above kOneColumn gets a white cell appended, so the last row of two columns is
  // full.
  if (l.size() > kOneColumn && l.size() % 2 == 1) l.push_back(HslColor{0, 0, 240});
  return l;
}

void ColorUseGrid::SetCells(std::vector<HslColor> c) {
  cells = std::move(c);
  if (Exists()) Invalidate();
}

int ColorUseGrid::Rows() const {
  const int n = static_cast<int>(cells.size());
  // With two columns, the even count from BuildCells makes n/2 exact.
  return Columns() == 2 ? n / 2 : n;
}

IRect ColorUseGrid::CellRect(int i) const {
  const int n = static_cast<int>(cells.size());
  if (i < 0 || i >= n) return IRect{};
  const int W = Width() - 2, H = Height() - 2, rows = Rows();
  const int row = Columns() == 2 ? i / 2 : i;
  // The row's top and bottom are its start and the next row's start, offset by the one-pixel
  // border.
  const int top = 1 + Start(row, rows, H), bottom = 1 + Start(row + 1, rows, H);
  if (Columns() == 1) return IRect{1, top, 1 + W, bottom};
  return i % 2 == 0 ? IRect{1, top, 1 + W / 2, bottom} : IRect{1 + W / 2, top, 1 + W, bottom};
}

int ColorUseGrid::CellAt(int x, int y) const {
  for (int i = 0; i < static_cast<int>(cells.size()); i++) {
    const IRect c = CellRect(i);
    if (x >= c.left && x < c.right && y >= c.top && y < c.bottom) return i;
  }
  return -1;
}

intptr_t ColorUseGrid::PressParam(int x, int y) {
  const int i = CellAt(x + 1, y + 1);
  // The value is a pointer into cells and is valid only until cells is replaced or resized. A
  // press outside every cell gives 0.
  return i < 0 ? 0 : reinterpret_cast<intptr_t>(&cells[static_cast<size_t>(i)]);
}

void ColorUseGrid::Draw(SImage& dc, const IRect& r) {
  dc.FillRect(r, RGB_MAKE(240, 240, 240));
  for (int i = 0; i < static_cast<int>(cells.size()); i++) dc.FillRect(CellRect(i), HslToRgb(cells[static_cast<size_t>(i)]));
  for (int i = 1; i < Rows(); i++) {
    // The first cell of each row after the first gives that row's top edge for the separator line.
    const IRect c = CellRect(Columns() == 2 ? 2 * i : i);
    CtlDraw::ShadeHLine(dc, c.top, 1, r.right - 1, -200);
  }
  CtlDraw::Bevel(dc, r, 15, 2, 60);
}

}  // namespace ui
