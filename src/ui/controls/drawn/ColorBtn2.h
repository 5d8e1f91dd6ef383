// ColorBtn2: a colour field. Enabled, it shows its colour, or in gradient mode its
// gradient over a checker board, in a framed swatch, and a drop-down part at the
// right when it is more than 7 pixels wider than high. Disabled, only the face.
// A press posts the base's notification; the owner opens the picker.
#pragma once

#include <functional>
#include <memory>

#include "frame/HslColor.h"
#include "raster/Gradient.h"
#include "ui/controls/drawn/BaseButton.h"

namespace ui {

class ColorBtn2 : public BaseButton {
 public:
  HslColor color;    // the colour edited in colour mode
  Gradient grad;     // the gradient edited in gradient mode
  int gradmode = 0;  // set by the form that owns the button
  // The colour picker the button opens (made on first use, deleted with the button).
  std::unique_ptr<plat::Window> picker;
  // What a press on a button of a form opens (the colour picker or the gradient
  // editor); set by the program, which knows those windows.
  static std::function<bool(ColorBtn2& button)> open_editor;

  ~ColorBtn2() override { Destroy(); }
  void SetColor(const HslColor& c);
  void SetGradient(const Gradient& g);
  void SetGradientMode(int on);
  // The swatch and the drop-down part (empty when there is none) in client pixels.
  IRect Swatch() const;
  IRect DropPart() const;

 protected:
  void Draw(SImage& dc, const IRect& r) override;
  int OnMove(unsigned, int, int) override { return 1; }
  int OnLeave() override { return 1; }
};

}  // namespace ui
