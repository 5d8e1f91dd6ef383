// ColorGrid: the colour picker's palette of 13 rows by 17 columns inside a one-pixel
// border: greys in the top row, then twelve hues from dark to light. A press posts
// U+1 with the address of the cell's colour (an HslColor the grid keeps).
#pragma once

#include <array>

#include "frame/HslColor.h"
#include "ui/controls/drawn/BaseButton.h"

namespace ui {

class ColorGrid : public BaseButton {
 public:
  static constexpr int kRows = 13;
  static constexpr int kCols = 17;

  std::array<HslColor, kRows * kCols> cells;  // row by row

  ColorGrid();
  ~ColorGrid() override { Destroy(); }
  // The cell's rectangle; the first column and row take what the division leaves.
  IRect CellRect(int row, int col) const;
  // The cell under a client point (clamped into the grid), as row * kCols + col.
  int CellAt(int x, int y) const;
  const HslColor& Cell(int row, int col) const { return cells[static_cast<size_t>(row * kCols + col)]; }

  // Column and row spans of n cells over a length: start of cell i.
  static int Start(int i, int n, int length);

 protected:
  void Draw(SImage& dc, const IRect& r) override;
  intptr_t PressParam(int x, int y) override;
};

}  // namespace ui
