// ColorSliderHSL: a colour picker slider. p1 is the kind: 1 hue, 2 saturation at the
// slider's hue, 3 lightness at the slider's hue (from the pure colour at the left
// through white to the middle and from black back to the pure colour at the right).
// The picker reads fx of its press and drags (U+3) and sets the thumb's position.
#pragma once

#include "frame/HslColor.h"
#include "ui/controls/drawn/BaseButton.h"

namespace ui {

class ColorSliderHSL : public BaseButton {
 public:
  float pos = 0;   // thumb position 0..1
  float hue = 0;   // the hue that kinds 2 and 3 are drawn at

  ~ColorSliderHSL() override { Destroy(); }
  void SetPos(float p);
  void SetHue(float h);
  // The colour of the ramp at fraction f (0..1) of the width.
  HslColor RampColor(float f) const;
  // The thumb's centre column.
  int ThumbX() const;

 protected:
  void Draw(SImage& dc, const IRect& r) override;
};

}  // namespace ui
