/*
 * Builds the font-trial note: a fixed "Updating Font:" label and a read-only, untabbable field.
 * The field's id, kNameId, is handed to the StatusNote base.
 */
#include "ui/dialogs/FontProgress.h"

namespace ui {

DlgTemplate FontProgress::Layout() {
  DlgTemplate t;
  t.caption = "Please Wait...";
  t.w = 186;
  t.h = 42;
  t.items = {
      {Ctl::kLabel, -1, "Updating Font:", 7, 7, 172, 10},
      {Ctl::kEdit, kNameId, "", 7, 20, 172, 12, dlg::kReadOnly | dlg::kNoTab},
  };
  return t;
}

FontProgress::FontProgress() : StatusNote(Layout(), kNameId) {}

}  // namespace ui
