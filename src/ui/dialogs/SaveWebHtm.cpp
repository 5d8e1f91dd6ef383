/*
 * Shows the code and the note from a saved web image's result, the code read-only, and on "Copy
 * Code" puts the code on the clipboard as text.
 */
#include "ui/dialogs/SaveWebHtm.h"

#include "platform/api/WindowSystem.h"

namespace ui {

DlgTemplate SaveWebHtm::Layout() {
  DlgTemplate t;
  t.caption = "HTML Code for your logo...";
  t.w = 260;
  t.h = 150;
  t.items = {
      {Ctl::kLabel, -1, "HTML Code for your image:", 7, 7, 246, 10},
      {Ctl::kEdit, IDC_CODE, "", 7, 19, 246, 50, dlg::kMultiLine | dlg::kReadOnly},
      {Ctl::kLabel, IDC_NOTE, "", 7, 76, 246, 48},
      {Ctl::kButton, IDC_COPY, "Copy Code", 7, 130, 60, 14},
      {Ctl::kDefButton, plat::kIdCancel, "Close", 203, 130, 50, 14},
  };
  return t;
}

SaveWebHtm::SaveWebHtm(const WebExport::Result& result) : Dialog(Layout()), result_(result) {}

bool SaveWebHtm::OnInitDialog() {
  SetItemText(IDC_CODE, result_.code);
  SetItemText(IDC_NOTE, result_.note);
  return true;
}

void SaveWebHtm::OnCommand(int id, int code) {
  // Only a click on Copy Code acts here; whether the clipboard accepted the text is not checked.
  if (id != IDC_COPY || code != plat::notify::kClicked) return;
  plat::WindowSystem* ws = plat::WindowSystem::Get();
  if (!ws) return;
  plat::ClipData data;
  data.text = result_.code;
  (void)ws->Clip().Put(std::move(data));
}

}  // namespace ui
