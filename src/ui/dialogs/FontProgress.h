// FontProgress: the "Please Wait..." window shown while the install-fonts dialog tries
// the system's fonts: "Updating Font:" and a read-only field with the face being tried.
// It is modeless; each Show redraws it at once and handles the messages waiting for it.
#pragma once

#include <string>

#include "ui/dialogs/Dialog.h"

namespace ui {

class FontProgress : public Dialog {
 public:
  static constexpr int kNameId = 1343;
  FontProgress();
  static DlgTemplate Layout();

  // Shows the window over owner.
  bool Open(plat::Window* owner);
  // Names the face being tried, at once.
  void ShowFace(const std::string& face);
};

}  // namespace ui
