/*
 * A modeless progress window for long exports. Layout builds a label and a bar, and Open creates
 * the window over its owner with the bar at 0 on a 0..100 range. SetPos moves the bar, redraws it
 * and pumps the window's messages, so it stays responsive while the work runs. Hook wraps this in
 * a callback that opens the window on the first report.
 */
#include "ui/dialogs/ExportProgress.h"

#include "platform/api/WindowSystem.h"
#include "ui/controls/standard/ProgressBar.h"

namespace ui {

DlgTemplate ExportProgress::Layout(const char* text) {
  DlgTemplate t;
  t.caption = "Please Wait...";
  t.w = 186;
  t.h = 44;
  t.items = {
      {Ctl::kLabel, kTextId, text, 7, 7, 172, 10, 0},
      {Ctl::kProgress, kBarId, "", 7, 22, 172, 12, 0},
  };
  return t;
}

ExportProgress::ExportProgress(const char* text) : Dialog(Layout(text)) {}

bool ExportProgress::Open(plat::Window* owner) {
  if (!CreateModeless(owner)) return false;
  if (ProgressBar* b = Bar()) {
    b->SetRange(0, 100);
    b->SetPos(0);
  }
  UpdateNow();
  return true;
}

ProgressBar* ExportProgress::Bar() const { return ItemAs<ProgressBar>(kBarId); }

int ExportProgress::Pos() const {
  ProgressBar* b = Bar();
  return b ? b->Pos() : 0;
}

void ExportProgress::SetPos(int percent) {
  ProgressBar* b = Bar();
  if (!b) return;
  b->SetPos(percent);
  RedrawNow();
  if (plat::WindowSystem* ws = plat::WindowSystem::Get(); ws && Exists()) ws->PumpWindow(this);
}

std::function<void(int)> ExportProgress::Hook(plat::Window* owner) {
  return [this, owner](int percent) {
    // Exists() is false before the first report, so that report opens the window. If opening
    // fails, the report is dropped.
    if (!Exists() && !Open(owner)) return;
    SetPos(percent);
  };
}

}  // namespace ui
