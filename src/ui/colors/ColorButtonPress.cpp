/*
 * Routes a colour button's press to either the modal gradient editor or a lazily created colour
 * picker.
 */
#include "ui/colors/ColorButtonPress.h"

#include "frame/CallTrace.h"
#include "ui/colors/ColorPick.h"
#include "ui/colors/GradientBar.h"
#include "ui/controls/drawn/ColorBtn2.h"

namespace ui {

bool ColorButtonPress::Open(ColorBtn2& b) {
  if (b.gradmode && b.grad.colors.size() > 1 && b.grad.opacs.size() > 1) {
    GradientBar editor(b);
    editor.Run();
    b.Invalidate();
    return true;
  }
  // The picker is made once and reused on later presses.
  if (!b.picker) b.picker = std::make_unique<ColorPick>();
  auto* pick = static_cast<ColorPick*>(b.picker.get());
  return CHECKED_T("cbar->Create(&clr,this)", pick->Create(&b.color, &b));
}

}  // namespace ui
