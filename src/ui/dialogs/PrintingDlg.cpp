/*
 * Builds the one-label "Printing..." window and opens it modeless over owner, painting it at once
 * rather than waiting for the next paint pass.
 */
#include "ui/dialogs/PrintingDlg.h"

namespace ui {

DlgTemplate PrintingDlg::Layout() {
  DlgTemplate t;
  t.caption = "Printing...";
  t.w = 186;
  t.h = 26;
  t.items = {{Ctl::kLabel, -1, "Sending Image to Printer. Please Wait...", 7, 9, 172, 10, dlg::kCenter}};
  return t;
}

PrintingDlg::PrintingDlg() : Dialog(Layout()) {}

bool PrintingDlg::Open(plat::Window* owner) {
  if (!CreateModeless(owner)) return false;
  UpdateNow();
  return true;
}

}  // namespace ui
