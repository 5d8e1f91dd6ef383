/*
 * Shows the recovery message with Recover and Discard buttons and turns the modal result into one
 * of three answers.
 */
#include "ui/dialogs/RecoverDlg.h"

namespace ui {

RecoverDlg::RecoverDlg(const std::string& project) : Dialog(Layout(project)) {}

// An empty path means a new project that was never saved.
std::string RecoverDlg::Message(const std::string& project) {
  if (project.empty())
    return "Zenka found work on a new project that was not saved when the program last ended.";
  return "Zenka found changes to " + project + " that were not saved when the program last ended.";
}

DlgTemplate RecoverDlg::Layout(const std::string& project) {
  DlgTemplate t;
  t.caption = "Recover Unsaved Work";
  t.w = 230;
  t.h = 70;
  t.items = {
      {Ctl::kLabel, kTextId, Message(project), 7, 7, 216, 36},
      {Ctl::kDefButton, kRecover, "Recover", 119, 50, 50, 14},
      {Ctl::kButton, kDiscard, "Discard", 173, 50, 50, 14},
  };
  return t;
}

int RecoverDlg::Ask(plat::Window* owner, const std::string& project) {
  RecoverDlg d(project);
  const int r = d.DoModal(owner);
  // Any other result, such as closing the window, becomes kKeep.
  return r == kRecover || r == kDiscard ? r : kKeep;
}

void RecoverDlg::OnCommand(int id, int code) {
  // Discard ends the dialog here with its own code.
  if (id == kDiscard && code == plat::notify::kClicked) EndDialog(kDiscard);
}

}  // namespace ui
