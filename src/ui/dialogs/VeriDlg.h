// VeriDlg: the fatal error dialog. It shows the report of a failed check in a
// read-only multi-line field and offers Retry (go on after the failed call) and
// Cancel (the report then ends the process).
#pragma once

#include <string>

#include "frame/CallTrace.h"
#include "ui/dialogs/Dialog.h"

namespace ui {

class VeriDlg : public Dialog {
 public:
  static constexpr int kReportId = 1000;
  explicit VeriDlg(const std::string& report);
  static DlgTemplate Layout();

  // The report's presenter: shows the dialog modally over the main window. Retry
  // answers Retry; Cancel, Escape, the close box, or a dialog that cannot be shown
  // answer Cancel (the report writes the text to standard error first in that last
  // case).
  static ReportAnswer Present(const std::string& report);
  // Makes the fatal report show this dialog; returns the presenter it replaced.
  static ReportPresenter Install();

 protected:
  bool OnInitDialog() override;

 private:
  std::string report_;
};

}  // namespace ui
