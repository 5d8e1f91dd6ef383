// PrintingDlg: "Printing...", the window shown while the page goes to the printer.
#pragma once

#include "ui/dialogs/StatusNote.h"

namespace ui {

class PrintingDlg : public StatusNote {
 public:
  PrintingDlg() : StatusNote("Printing...", "Sending Image to Printer. Please Wait...") {}
};

}  // namespace ui
