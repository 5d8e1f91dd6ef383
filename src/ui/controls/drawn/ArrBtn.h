// ArrBtn: a small arrow button of the scroll bars and selectors. p1 gives the
// direction: 1 up, 2 down, 3 left, 4 right. It repeats its press while held.
#pragma once

#include "ui/controls/drawn/BaseButton.h"

namespace ui {

class ArrBtn : public BaseButton {
 public:
  static constexpr uint32_t kFace = RGB_MAKE(234, 234, 239);
  static constexpr uint32_t kHoverFace = RGB_MAKE(246, 246, 251);
  static constexpr uint32_t kDisabledFace = RGB_MAKE(250, 250, 250);
  static constexpr uint32_t kArrow = RGB_MAKE(80, 96, 110);
  // A disabled button still shows its arrow, faintly: the bar reads as a scroll bar
  // with nothing to scroll, not as an empty strip.
  static constexpr uint32_t kDisabledArrow = RGB_MAKE(200, 206, 212);

  int arrow = 0;  // the triangle's size in pixels; 0: a quarter of the shorter side

  ArrBtn() { autorepeat = 1; }
  ~ArrBtn() override { Destroy(); }

 protected:
  void Draw(SImage& dc, const IRect& r) override;
  int OnMove(unsigned, int, int) override { return 1; }
  int OnPress(unsigned, int, int) override { return 1; }
  int OnRelease(unsigned, int, int) override { return 1; }
  int OnLeave() override { return 1; }
};

}  // namespace ui
