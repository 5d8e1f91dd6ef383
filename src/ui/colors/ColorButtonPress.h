// What a press on a colour button opens: in gradient mode, with at least two colour
// and two opacity stops, the gradient editor (modally); otherwise the button's own
// colour picker on its colour. The forms that own colour buttons call it on the
// button's press; changes come back to them as U+19 through the button.
#pragma once

namespace ui {

class ColorBtn2;

class ColorButtonPress {
 public:
  // True when an editor opened (the gradient editor has closed again by then).
  static bool Open(ColorBtn2& button);
};

}  // namespace ui
