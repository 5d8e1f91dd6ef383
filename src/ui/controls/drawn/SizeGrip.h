// SizeGrip: the bottom-right corner of the main window; the owner resizes on its
// drags (U+3).
#pragma once

#include "ui/controls/drawn/BaseButton.h"

namespace ui {

class SizeGrip : public BaseButton {
 public:
  ~SizeGrip() override { Destroy(); }

 protected:
  void Draw(SImage& dc, const IRect& r) override;
  plat::Cursor ControlCursor() const override { return plat::Cursor::kSizeNWSE; }
  int OnMove(unsigned, int, int) override { return 1; }
  int OnLeave() override { return 1; }
};

}  // namespace ui
