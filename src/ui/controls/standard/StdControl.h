// StdControl: what the standard dialog controls share: creation with a control
// number and text, repainting when the focus or the enabled state changes, and the
// command notification to the parent.
#pragma once

#include <string>

#include "platform/api/Window.h"

namespace ui {

class StdControl : public plat::Window {
 public:
  ~StdControl() override { Destroy(); }
  // A child control of parent at r (parent's client pixels), visible unless flags
  // say otherwise.
  bool Make(plat::Window* parent, const IRect& r, int id, const std::string& text,
            unsigned flags = plat::style::kVisible);
  // Whether the control takes input (it and every parent enabled).
  bool Usable() const { return IsEnabledDeep(); }
  // The control's text as dialogs read and write it (an edit line's contents, a
  // selector's choice); the window text by default. Setting it repaints.
  virtual std::string GetValueText() const { return Text(); }
  virtual void SetValueText(const std::string& t);

 protected:
  void OnFocus(bool gained, plat::Window* other) override;
  void OnEnable(bool on) override;
  // Tells the parent what happened (notify:: code).
  void Notify(int code);
  // Takes the focus on a press when the control is a tab stop.
  void FocusOnPress();
};

}  // namespace ui
