// PrintingDlg: "Printing...", the window shown while the page goes to the printer.
#pragma once

#include "ui/dialogs/Dialog.h"

namespace ui {

class PrintingDlg : public Dialog {
 public:
  PrintingDlg();
  static DlgTemplate Layout();
  // Shows the window over owner at once.
  bool Open(plat::Window* owner);
};

}  // namespace ui
