#include "ui/dialogs/FontProgress.h"

#include "platform/api/WindowSystem.h"

namespace ui {

DlgTemplate FontProgress::Layout() {
  DlgTemplate t;
  t.caption = "Please Wait...";
  t.w = 186;
  t.h = 42;
  t.items = {
      {Ctl::kLabel, -1, "Updating Font:", 7, 7, 172, 10},
      {Ctl::kEdit, kNameId, "", 7, 20, 172, 12, dlg::kReadOnly | dlg::kNoTab},
  };
  return t;
}

FontProgress::FontProgress() : Dialog(Layout()) {}

bool FontProgress::Open(plat::Window* owner) {
  if (!CreateModeless(owner)) return false;
  UpdateNow();
  return true;
}

void FontProgress::ShowFace(const std::string& face) {
  if (!Exists()) return;
  SetItemText(kNameId, face);
  RedrawNow();
  if (plat::WindowSystem* ws = plat::WindowSystem::Get()) ws->PumpWindow(this);
}

}  // namespace ui
