/*
 * Implements what all standard controls share: Make fills child-window creation parameters, focus
 * and enable changes only repaint, and Notify forwards a code to the parent as a command.
 */
#include "ui/controls/standard/StdControl.h"

namespace ui {

bool StdControl::Make(plat::Window* parent, const IRect& r, int id, const std::string& text,
                      unsigned flags) {
  plat::CreateParams p;
  p.kind = plat::WindowKind::kChild;
  p.parent = parent;
  p.rect = r;
  p.id = id;
  p.text = text;
  p.flags = flags;
  return Create(p);
}

void StdControl::SetValueText(const std::string& t) {
  SetText(t);
  Invalidate();
}

void StdControl::OnFocus(bool gained, plat::Window* other) {
  (void)gained;
  (void)other;
  Invalidate();
}

void StdControl::OnEnable(bool on) {
  (void)on;
  Invalidate();
}

void StdControl::Notify(int code) {
  // A control without a parent has no one to tell, so the code is dropped.
  if (Parent()) SendCommand(code);
}

void StdControl::FocusOnPress() {
  if ((Style() & plat::style::kTabStop) && !HasFocus()) SetFocus();
}

}  // namespace ui
