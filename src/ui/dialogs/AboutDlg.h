// AboutDlg: the about window: the program's name and version, and the credits of
// every typeface, icon and shape source with its licence (the data file credits.txt,
// copied from content/credits.txt by the build).
#pragma once

#include <string>

#include "ui/dialogs/Dialog.h"

namespace ui {

class AboutDlg : public Dialog {
 public:
  static constexpr int kTitleId = 1000;
  static constexpr int kCreditsId = 1001;
  static constexpr const char* kCreditsFile = "credits.txt";

  AboutDlg();
  static DlgTemplate Layout();
  // The credits text of the data files; a line naming the file when it is missing.
  static std::string Credits();

 protected:
  bool OnInitDialog() override;
};

}  // namespace ui
