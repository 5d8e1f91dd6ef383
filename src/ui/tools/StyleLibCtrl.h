// StyleLibCtrl: the styles window's grid of the colour variants of one style: columns
// and rows of int(40 * s) pixels that fill the control (the cells stretch), each
// variant drawn at its cell's centre. The drawing is cached until the size or the
// style changes; the cell under the mouse is lit. A click posts U+9 (column, row) to
// the parent.
#pragma once

#include "ui/controls/drawn/BaseButton.h"

namespace ui {

class StyleLibCtrl : public BaseButton {
 public:
  static constexpr uint32_t kBack = RGB_MAKE(224, 232, 238);
  static constexpr uint32_t kHover = RGB_MAKE(236, 238, 241);

  int style = 0;
  int hover_col = -1, hover_row = -1;

  ~StyleLibCtrl() override { Destroy(); }
  static int CellSize();
  int Columns() const;
  int Rows() const;
  float CellW() const;
  float CellH() const;
  void SetStyle(int s);
  // Redraws the variants on the next paint.
  void Forget() { cached_style_ = -1; }

 protected:
  void Draw(SImage& dc, const IRect& r) override;
  int OnMove(unsigned flags, int x, int y) override;
  int OnLeave() override;
  int OnPress(unsigned flags, int x, int y) override;

 private:
  SImage cache_;
  int cached_style_ = -1;
};

}  // namespace ui
