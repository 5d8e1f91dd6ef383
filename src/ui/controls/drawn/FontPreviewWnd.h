// FontPreviewWnd: the install-fonts dialog's preview of the temporary font: its
// window text in the upper half, the capitals in the third quarter and the small
// letters with the digits in the last quarter, on white.
#pragma once

#include "ui/controls/drawn/BaseButton.h"

namespace ui {

class FontPreviewWnd : public BaseButton {
 public:
  static constexpr const char* kUpper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  static constexpr const char* kLower = "abcdefghijklmnopqrstuvwxyz-1234567890";

  ~FontPreviewWnd() override { Destroy(); }

 protected:
  void Draw(SImage& dc, const IRect& r) override;
};

}  // namespace ui
