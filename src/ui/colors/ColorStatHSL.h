// ColorStatHSL: the status line of the colour picker: its window text centred, made
// smaller when it is wider than the control less 10 pixels.
#pragma once

#include "ui/controls/drawn/BaseButton.h"

namespace ui {

class ColorStatHSL : public BaseButton {
 public:
  static constexpr uint32_t kFace = RGB_MAKE(240, 240, 240);

  ~ColorStatHSL() override { Destroy(); }
  // Sets the text and repaints.
  void SetStatus(const std::string& text);

 protected:
  void Draw(SImage& dc, const IRect& r) override;
};

}  // namespace ui
