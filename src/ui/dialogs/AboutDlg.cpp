/*
 * Builds the about dialog from a fixed template: two labels, a read-only multi-line edit line for
 * the credits and a default OK button. On init the credits file is read whole and put into that
 * edit line.
 */
#include "ui/dialogs/AboutDlg.h"

#include <vector>

#include "frame/FileUtil.h"
#include "frame/DataFiles.h"
#include "ui/controls/standard/EditLine.h"

namespace ui {

AboutDlg::AboutDlg() : Dialog(Layout()) {}

DlgTemplate AboutDlg::Layout() {
  DlgTemplate t;
  t.caption = "About Zenka";
  t.w = 260;
  t.h = 190;
  t.items = {
      {Ctl::kLabel, kTitleId, std::string("Zenka Logo Designer ") + ZENKA_VERSION_TEXT, 7, 7, 246, 10},
      {Ctl::kLabel, kTitleId + 2, "Logos from shapes, text and pictures.", 7, 19, 246, 10},
      {Ctl::kEdit, kCreditsId, "", 7, 34, 246, 130, dlg::kMultiLine | dlg::kReadOnly},
      {Ctl::kDefButton, plat::kIdOk, "OK", 203, 170, 50, 14},
  };
  return t;
}

std::string AboutDlg::Credits() {
  const std::string path = DataFiles::ReadPath(kCreditsFile);
  std::vector<uint8_t> bytes;
  // A failed read shows a message with the path in place of the credits, so the dialog still
  // opens.
  if (!FileUtil::ReadWhole(path, bytes)) return "The credits could not be read: " + path;
  return std::string(bytes.begin(), bytes.end());
}

bool AboutDlg::OnInitDialog() {
  SetItemText(kCreditsId, Credits());
  // The credits read from their beginning.
  if (auto* credits = ItemAs<EditLine>(kCreditsId)) {
    credits->SetSelection(0, 0);
    credits->ScrollTo(0);
  }
  return true;
}

}  // namespace ui
