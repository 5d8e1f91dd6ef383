/*
 * Builds the fatal error dialog from a fixed layout and serves as the fatal report's presenter.
 * Present shows the dialog modally only when a main window exists and the program is not quitting.
 * Otherwise, or when DoModal fails, it writes the report to standard error and answers Cancel.
 * Install registers Present with FatalReport.
 */
#include "ui/dialogs/VeriDlg.h"

#include <cstdio>

#include "platform/api/WindowSystem.h"
#include "ui/controls/standard/EditLine.h"

namespace ui {

DlgTemplate VeriDlg::Layout() {
  DlgTemplate t;
  t.caption = "Fatal Error";
  t.w = 236;
  t.h = 172;
  t.items = {
      {Ctl::kEdit, kReportId, "", 7, 7, 222, 133, dlg::kMultiLine | dlg::kReadOnly},
      {Ctl::kDefButton, plat::kIdOk, "Retry", 126, 151, 49, 14, 0},
      {Ctl::kButton, plat::kIdCancel, "Cancel", 180, 151, 49, 14, 0},
  };
  return t;
}

VeriDlg::VeriDlg(const std::string& report) : Dialog(Layout()), report_(report) {}

bool VeriDlg::OnInitDialog() {
  SetItemText(kReportId, report_);
  // Start reading at the top.
  if (auto* e = ItemAs<EditLine>(kReportId)) e->SetSelection(0, 0);
  return true;
}

ReportAnswer VeriDlg::Present(const std::string& report) {
  plat::WindowSystem* ws = plat::WindowSystem::Get();
  if (ws && ws->MainWindow() && !ws->Quitting()) {
    VeriDlg d(report);
    const int r = d.DoModal(ws->MainWindow());
    // A negative result means the dialog did not run. Any other result except kIdOk counts as
    // Cancel.
    if (r >= 0) return r == plat::kIdOk ? ReportAnswer::Retry : ReportAnswer::Cancel;
  }
  std::fprintf(stderr, "%s\n", report.c_str());
  return ReportAnswer::Cancel;
}

ReportPresenter VeriDlg::Install() { return FatalReport::SetPresenter(&VeriDlg::Present); }

}  // namespace ui
