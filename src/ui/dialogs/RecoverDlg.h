// RecoverDlg: asks at start-up what to do with work that an earlier run left in its
// autosave: "Recover" opens it, "Discard" deletes it; closing the dialog keeps it for
// the next start.
#pragma once

#include <string>

#include "ui/dialogs/Dialog.h"

namespace ui {

class RecoverDlg : public Dialog {
 public:
  enum : int { kRecover = 1, kKeep = 2, kDiscard = 3, kTextId = 1000 };

  explicit RecoverDlg(const std::string& project);
  static DlgTemplate Layout(const std::string& project);
  // The text for a project path ("" an unsaved project).
  static std::string Message(const std::string& project);
  // Shows the dialog over owner; kRecover, kDiscard or kKeep.
  static int Ask(plat::Window* owner, const std::string& project);

 protected:
  void OnCommand(int id, int code) override;
};

}  // namespace ui
