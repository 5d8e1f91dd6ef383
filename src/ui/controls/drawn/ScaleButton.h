// ScaleButton: the zoom controls of the main window. p1: 0 the percentage button
// (icon and caption), 1 the plus button, 2 the minus button.
#pragma once

#include "ui/controls/drawn/BaseButton.h"

namespace ui {

class ScaleButton : public BaseButton {
 public:
  static constexpr uint32_t kSign = RGB_MAKE(63, 108, 126);

  ~ScaleButton() override { Destroy(); }

 protected:
  void Draw(SImage& dc, const IRect& r) override;
  int OnMove(unsigned, int, int) override { return 1; }
  int OnLeave() override { return 1; }
};

}  // namespace ui
