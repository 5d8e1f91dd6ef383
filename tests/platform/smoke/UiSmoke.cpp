/*
 * Runs two smoke scenarios on the GTK backend and prints each result as one stdout line. RunUi
 * opens a main window, copies a two-square scene to the clipboard, then shows a modal dialog
 * holding one control of each standard kind and reports the values read back. RunPaste pastes the
 * clipboard into an empty scene through a DocEditor and reports what arrived. Both follow the same
 * order: create the backend, initialise fonts, then build the WindowSystem before any window or
 * clipboard call.
 */
#include "UiSmoke.h"

#include <cstdio>
#include <memory>

#include "fonts/FtLib.h"
#include "frame/StBase.h"
#include "frame/UserMessage.h"
#include "geometry/CuShape.h"
#include "platform/api/WindowSystem.h"
#include "platform/backends/gtk/GtkBackend.h"
#include "scene/LxScene.h"
#include "scene/LxShape.h"
#include "ui/SceneClipboard.h"
#include "ui/commands/DocEditor.h"
#include "ui/controls/standard/ListBox.h"
#include "ui/controls/standard/TrackBar.h"
#include "ui/dialogs/Dialog.h"

namespace smoke {
namespace {

using namespace plat;

// Flushes after each line, so a process reading the output through a pipe sees it at once rather
// than when the buffer fills.
void Say(const std::string& s) {
  std::printf("%s\n", s.c_str());
  std::fflush(stdout);
}

// Fonts are looked up in the data folder, so exe_path must be set before InitFt. User messages are
// sent to stdout with a "message:" prefix, so they appear in the same stream as the results.
bool InitFonts(const std::string& data_dir) {
  StBase::exe_path = data_dir;
  if (FtLib::InitFt() != 0) {
    std::fprintf(stderr, "zenka-smoke: no font library in %s\n", data_dir.c_str());
    return false;
  }
  UserMessage::SetSink([](const std::string& text) { Say("message:" + text); });
  return true;
}

// Builds a 10x10 outline at the origin; the transform scales it by 20 and shifts it by x.
std::unique_ptr<LxShape> Square(float x, const char* name) {
  auto s = std::make_unique<LxShape>();
  CuShape sq;
  sq.MoveTo(0, 0);
  sq.LineTo(10, 0);
  sq.LineTo(10, 10);
  sq.LineTo(0, 10);
  sq.Close();
  s->SetOutline(sq);
  s->transform = Matrix4::Scaling(20, 20) * Matrix4::Translation(x, 0);
  s->objname = name;
  return s;
}

// These ids count up from 1001, so kProgress is 1009. The label (1100) and group (1101) use ids
// outside this range.
enum : int {
  kEdit = 1001, kNotes, kCheck, kRadio1, kRadio2, kList, kSelector, kTrack, kProgress,
};

class EveryControl : public ui::Dialog {
 public:
  EveryControl() : Dialog(Layout()) {}

  static ui::DlgTemplate Layout() {
    using ui::Ctl;
    ui::DlgTemplate t;
    t.caption = "Every Control";
    t.w = 240;
    t.h = 170;
    t.items = {
        {Ctl::kLabel, 1100, "Name:", 7, 9, 40, 8},
        {Ctl::kEdit, kEdit, "", 50, 7, 183, 12},
        {Ctl::kCheckBox, kCheck, "Checked", 7, 25, 80, 10},
        {Ctl::kGroup, 1101, "Choice", 7, 40, 110, 40},
        {Ctl::kRadio, kRadio1, "First", 14, 52, 90, 10, ui::dlg::kGroupStart},
        {Ctl::kRadio, kRadio2, "Second", 14, 64, 90, 10},
        {Ctl::kList, kList, "", 125, 25, 108, 55},
        {Ctl::kSelector, kSelector, "", 7, 86, 110, 60, ui::dlg::kFreeText},
        {Ctl::kTrackBar, kTrack, "", 125, 86, 108, 14},
        {Ctl::kEdit, kNotes, "line one", 7, 104, 110, 30, ui::dlg::kMultiLine},
        {Ctl::kProgress, kProgress, "", 125, 106, 108, 10},
        {Ctl::kDefButton, kIdOk, "OK", 130, 149, 50, 14},
        {Ctl::kButton, kIdCancel, "Cancel", 184, 149, 50, 14},
    };
    return t;
  }

 protected:
  bool OnInitDialog() override {
    auto* list = ItemAs<ui::ListBox>(kList);
    if (list) list->SetItems({"alpha", "beta", "gamma"});
    CheckItem(kRadio1, true);
    auto* track = ItemAs<ui::TrackBar>(kTrack);
    if (track) {
      track->SetRange(0, 10);
      track->SetPos(3);
    }
    SetTimer(1, 200);  // "ready" once the modal loop runs and the dialog is on screen
    return true;
  }
  // Kills timer 1 on its first tick, so "dialog ready" is printed exactly once.
  void OnTimer(int id) override {
    if (id != 1) return;
    KillTimer(1);
    Say("dialog ready");
  }
};

}  // namespace

int RunUi(const std::string& data_dir, int* argc, char*** argv) {
  std::unique_ptr<GtkBackend> backend = GtkBackend::Create(argc, argv);
  // Exits with 77, not 1, when no backend can be created, keeping that case apart from a real
  // failure.
  if (!backend) return 77;
  if (!InitFonts(data_dir)) return 1;
  // Declared before the window and the dialog, so it is destroyed after both of them.
  WindowSystem ws(*backend);
  Window main;
  CreateParams p;
  p.kind = WindowKind::kMain;
  p.rect = {0, 0, 640, 480};
  p.text = "Zenka UI Smoke";
  if (!main.Create(p)) return 1;

  LxScene doc;
  doc.objs.push_back(Square(0, "left"));
  doc.objs.push_back(Square(40, "right"));
  Say(ui::SceneClipboard::CopyToClipboard(doc, &main) ? "scene copied" : "scene copy failed");

  EveryControl dlg;
  const int code = dlg.DoModal(&main);
  if (code == kIdOk) {
    auto* list = dlg.ItemAs<ui::ListBox>(kList);
    auto* track = dlg.ItemAs<ui::TrackBar>(kTrack);
    // -9 stands for a control that could not be found. The radio value is 2 only when the second
    // button is checked; otherwise it is 1.
    Say("dialog ok edit:" + dlg.GetItemText(kEdit) + " check:" + (dlg.IsChecked(kCheck) ? "1" : "0") +
        " radio:" + (dlg.IsChecked(kRadio2) ? "2" : "1") + " list:" + std::to_string(list ? list->CurSel() : -9) +
        " track:" + std::to_string(track ? track->Pos() : -9));
  } else {
    Say("dialog cancel " + std::to_string(code));
  }
  main.Destroy();
  return 0;
}

int RunPaste(const std::string& data_dir, int* argc, char*** argv) {
  std::unique_ptr<GtkBackend> backend = GtkBackend::Create(argc, argv);
  if (!backend) return 77;
  if (!InitFonts(data_dir)) return 1;
  WindowSystem ws(*backend);
  LxScene doc;
  // An empty clipboard is not an error: the run prints "pasted nothing" and exits with 0.
  if (!ui::SceneClipboard::IsClipboardData(nullptr)) {
    Say("pasted nothing");
    return 0;
  }
  ui::DocEditor editor;
  // Attaching the editor to doc makes the paste add its objects to doc.objs.
  editor.Attach(&doc, nullptr);
  ui::SceneClipboard::PasteFromClipboard(editor, nullptr);
  std::string names;
  // Joins the names with commas, putting no comma before the first name.
  for (const auto& o : doc.objs) names += (names.empty() ? "" : ",") + o->objname;
  Say("pasted objects:" + std::to_string(doc.objs.size()) + " names:" + names);
  return 0;
}

}  // namespace smoke
