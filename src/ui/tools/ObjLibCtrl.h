// ObjLibCtrl: the objects window's grid of the shapes of one category of the shape
// library: square cells of int(8 * s) + int(35 * s) pixels from the top left, moved
// by the scroll offset; the shape under the mouse drawn larger and lighter on white.
// A click posts U+9 (category, entry) to the parent.
#pragma once

#include <vector>

#include "ui/controls/drawn/BaseButton.h"

namespace ui {

class ObjLibCtrl : public BaseButton {
 public:
  static constexpr uint32_t kBack = RGB_MAKE(224, 232, 238);
  static constexpr HslColor kFill{134, 94, 60};

  int cat = 0;
  int offset = 0;   // the scroll position, <= 0
  int hovered = -1;

  ~ObjLibCtrl() override { Destroy(); }
  static int Cell();
  int Columns() const;
  int Rows() const;
  // The entry whose cell holds a client point, -1 none.
  int EntryAt(int x, int y) const;
  void SetCategory(int c);

 protected:
  void Draw(SImage& dc, const IRect& r) override;
  int OnMove(unsigned flags, int x, int y) override;
  int OnLeave() override;
  int OnPress(unsigned flags, int x, int y) override;

 private:
  // Draws entry i of the category into dc in its cell: hot drawn larger and lighter.
  void DrawEntry(SImage& dc, int i, bool hot) const;
  // The grid without the hover, kept until the category, scroll or size changes.
  SImage cache_;
  int cached_cat_ = -1, cached_offset_ = 0;
};

}  // namespace ui
