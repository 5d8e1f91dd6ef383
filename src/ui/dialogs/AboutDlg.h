// AboutDlg: the about window: the program's name and version, and the credits of
// every typeface, icon and shape source with its licence (data/credits.txt, made
// from content/credits.txt by the build).
#pragma once

#include <string>

#include "ui/dialogs/Dialog.h"

namespace ui {

class AboutDlg : public Dialog {
 public:
  static constexpr int kTitleId = 1000;
  static constexpr int kCreditsId = 1001;

  AboutDlg();
  static DlgTemplate Layout();
  // The credits text of the data folder; a line naming the file when it is missing.
  static std::string Credits();

 protected:
  bool OnInitDialog() override;
};

}  // namespace ui
