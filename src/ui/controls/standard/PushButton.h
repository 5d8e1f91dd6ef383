// PushButton: a raised button with a centred text. Pressed with the left button
// (released over it) or the space bar, it tells its parent kClicked. The default
// button of a dialog (the one Enter acts on) has a dark outline.
#pragma once

#include "ui/controls/standard/StdControl.h"

namespace ui {

class PushButton : public StdControl {
 public:
  void SetDefault(bool on);
  bool IsDefault() const { return default_; }
  bool IsDown() const { return down_ && inside_; }
  // Acts as if clicked (when enabled).
  void Click();
  // The button whose click is being told to its parent at this moment (null when a
  // command comes from elsewhere, such as the Enter key of a dialog).
  static PushButton* Clicking() { return clicking_; }

 protected:
  void OnPaint(SImage& img, const IRect& dirty) override;
  bool OnMouse(const plat::MouseEvent& e) override;
  bool OnKey(const plat::KeyEvent& e) override;
  void OnCaptureLost() override;

 private:
  bool default_ = false;
  bool down_ = false;    // the left button went down on it and is held
  bool inside_ = false;  // ... and the pointer is over it
  bool key_down_ = false;
  static PushButton* clicking_;
};

}  // namespace ui
