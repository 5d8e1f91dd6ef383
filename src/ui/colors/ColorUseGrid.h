// ColorUseGrid: the colour picker's column of colours used in the document, white
// and black first. Up to 12 cells stand in one column, more in two columns (left
// then right in each row). A press posts U+1 with the address of the cell's colour.
#pragma once

#include <vector>

#include "frame/HslColor.h"
#include "ui/controls/drawn/BaseButton.h"

namespace ui {

class ColorUseGrid : public BaseButton {
 public:
  static constexpr int kMaxCells = 26;
  static constexpr int kOneColumn = 12;

  std::vector<HslColor> cells;

  ~ColorUseGrid() override { Destroy(); }
  // The cells for the colours a document uses: white and black in front, near colours
  // merged with a tolerance growing by 3 until at most 26 remain, and white appended
  // to an odd number above 12 so that two columns fill.
  static std::vector<HslColor> BuildCells(const std::vector<HslColor>& used);
  void SetCells(std::vector<HslColor> c);
  int Columns() const { return cells.size() > kOneColumn ? 2 : 1; }
  int Rows() const;
  IRect CellRect(int i) const;
  // The cell under a client point, or -1 when there is none.
  int CellAt(int x, int y) const;

 protected:
  void Draw(SImage& dc, const IRect& r) override;
  intptr_t PressParam(int x, int y) override;
};

}  // namespace ui
