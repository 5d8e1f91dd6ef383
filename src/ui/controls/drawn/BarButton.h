// BarButton: a menu-bar button of the main window ("File", "Edit", "Help"): its icon
// and its caption (the window text). A click does not activate the main window; the
// owner forces the pressed look while the button's menu is open.
#pragma once

#include "ui/controls/drawn/BaseButton.h"

namespace ui {

class BarButton : public BaseButton {
 public:
  static constexpr uint32_t kBlue = RGB_MAKE(134, 180, 202);
  static constexpr uint32_t kLight = RGB_MAKE(236, 236, 241);

  ~BarButton() override { Destroy(); }

 protected:
  void Draw(SImage& dc, const IRect& r) override;
  unsigned ControlStyle() const override {
    return BaseButton::ControlStyle() | plat::style::kNoActivate;
  }
  int OnMove(unsigned, int, int) override { return 1; }
  int OnLeave() override { return 1; }
};

}  // namespace ui
