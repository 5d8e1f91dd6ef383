// TmcButton: a template category button of the template library dialog. It draws
// what lies under it (bsi), a blue band that fades in towards its middle, a light
// panel when marked, and its caption (the window text) right-aligned.
#pragma once

#include "ui/controls/drawn/BaseButton.h"

namespace ui {

class TmcButton : public BaseButton {
 public:
  static constexpr uint32_t kBand = RGB_MAKE(134, 180, 202);
  static constexpr uint32_t kInk = RGB_MAKE(67, 90, 101);
  static constexpr const char* kFont = "Headache Normal";

  int marked = 0;  // the dialog's current category

  ~TmcButton() override { Destroy(); }
  void SetMarked(int m);

 protected:
  void Draw(SImage& dc, const IRect& r) override;
  int OnMove(unsigned, int, int) override { return 1; }
  int OnLeave() override { return 1; }
};

}  // namespace ui
