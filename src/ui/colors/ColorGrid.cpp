/*
 * Fills and draws a fixed palette and maps clicks to its cells.
 */
#include "ui/colors/ColorGrid.h"

#include <algorithm>

#include "raster/ColorConv.h"

namespace ui {

ColorGrid::ColorGrid() {
  for (int c = 0; c < kCols; c++) {
    // Greys run 0, 16, …, 240 and then 255, since 16 × 16 would pass 255.
    const float v = c == kCols - 1 ? 255.0f : static_cast<float>(16 * c);
    cells[static_cast<size_t>(c)] = RgbToHsl(v, v, v);
  }
  // Each later row has a fixed hue at full saturation, with lightness rising from about 13 to
  // about 227 across the columns.
  for (int r = 1; r < kRows; r++)
    for (int c = 0; c < kCols; c++)
      cells[static_cast<size_t>(r * kCols + c)] =
          HslColor{static_cast<float>(((r + 7) % 12) * 20), 240, static_cast<float>(c + 1) * 240.0f / 18.0f};
}

// Length 100 over 17 cells gives width 5 with 15 left over, so cell 0 spans 0–20 and each other
// cell spans 5.
int ColorGrid::Start(int i, int n, int length) {
  const int cell = length / n, rest = length - cell * n;
  return i == 0 ? 0 : rest + cell * i;
}

IRect ColorGrid::CellRect(int row, int col) const {
  const int W = Width() - 2, H = Height() - 2;
  return IRect{1 + Start(col, kCols, W), 1 + Start(row, kRows, H), 1 + Start(col + 1, kCols, W),
               1 + Start(row + 1, kRows, H)};
}

int ColorGrid::CellAt(int x, int y) const {
  const int W = Width() - 2, H = Height() - 2;
  auto index = [](int v, int n, int length) {
    int i = 0;
    while (i < n - 1 && v >= Start(i + 1, n, length)) i++;
    return i;
  };
  const int col = index(std::clamp(x - 1, 0, std::max(0, W - 1)), kCols, W);
  const int row = index(std::clamp(y - 1, 0, std::max(0, H - 1)), kRows, H);
  return row * kCols + col;
}

intptr_t ColorGrid::PressParam(int x, int y) {
  // The point tested lies one pixel right of and below the press.
  return reinterpret_cast<intptr_t>(&cells[static_cast<size_t>(CellAt(x + 1, y + 1))]);
}

void ColorGrid::Draw(SImage& dc, const IRect& r) {
  Frame(dc, r, RGB_MAKE(128, 128, 128));
  for (int row = 0; row < kRows; row++)
    for (int col = 0; col < kCols; col++) dc.FillRect(CellRect(row, col), HslToRgb(Cell(row, col)));
}

}  // namespace ui
