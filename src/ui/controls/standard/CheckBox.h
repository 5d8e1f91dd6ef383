// CheckBox: a square box with a tick and its text to the right. A click or the space
// bar toggles it and tells its parent kClicked.
#pragma once

#include "ui/controls/standard/StdControl.h"

namespace ui {

class CheckBox : public StdControl {
 public:
  void SetCheck(bool on);
  bool IsChecked() const { return checked_; }

 protected:
  void OnPaint(SImage& img, const IRect& dirty) override;
  bool OnMouse(const plat::MouseEvent& e) override;
  bool OnKey(const plat::KeyEvent& e) override;
  // The user toggled it.
  virtual void Toggle();
  // Paints the box (a square, or the circle of a radio button) into r.
  virtual void PaintMark(SImage& img, const IRect& r);

  bool checked_ = false;
};

}  // namespace ui
