#include "app/LogoApp.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "fonts/FtLib.h"
#include "library/Libraries.h"
#include "library/ResMan.h"
#include "frame/CallTrace.h"
#include "frame/DataFiles.h"
#include "frame/Settings.h"
#include "frame/StBase.h"
#include "frame/UserMessage.h"
#include "platform/api/WindowSystem.h"
#include "scene/AppState.h"
#include "ui/UiContext.h"
#include "ui/colors/ColorButtonPress.h"
#include "ui/controls/drawn/ColorBtn2.h"
#include "ui/dialogs/RecoverDlg.h"
#include "ui/dialogs/StatusNote.h"

using namespace plat;

namespace {

void OnSignal(int) { MainWnd::end_requested.store(1); }

void InvalidateTree(Window& w) {
  w.Invalidate();
  for (Window* c : w.Children()) InvalidateTree(*c);
}

}  // namespace

LogoApp::LogoApp() : scene(std::make_unique<LxScene>()) { App().gscene = scene.get(); }

LogoApp::~LogoApp() {
  if (scene && App().gscene == scene.get()) App().gscene = nullptr;
}

void LogoApp::CatchSignals() {
  struct sigaction sa {};
  sa.sa_handler = OnSignal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr);
}

void LogoApp::SeedWindowsFonts() {
  if (Settings::GetInt("wFonts", "num", 0) != 0) return;
  Settings::Batch batch;
  int n = 0;
  for (const char* family : kWindowsFonts) {
    for (int style : {0, 2}) {
      const std::string section = "wFont" + std::to_string(n);
      Settings::WriteString(section, "font", family);
      Settings::WriteInt(section, "style", style);
      Settings::WriteInt(section, "cs1", 1);
      Settings::WriteInt(section, "cs2", -1);
      n++;
    }
  }
  Settings::WriteInt("wFonts", "num", 18);
}

bool LogoApp::InitInstance(WindowSystem& ws, const std::string& file) {
  // 1-2: the settings live under the program's name; the random generator.
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  // 3: the screen and the UI scale.
  const ScreenInfo si = ws.Screen();
  StBase::SetScreen(si.width, si.height, si.dpi, si.width_mm, si.height_mm);
  // 4: the executable's folder (the data files are found from it: DataFiles).
  const std::string exe = exe_folder.empty() ? StBase::FindExePath() : exe_folder;
  if (CHECKED_T("ne!=-1", !exe.empty())) StBase::exe_path = exe;
  // 5: the font defaults of the first run.
  SeedWindowsFonts();
  // 6: the resource package.
  if (!CHECKED_T("resman.Load()", ui::UiContext::LoadResources(DataFiles::ReadPath(ResMan::kFileName)))) return false;
  // The colour fields open the picker and the gradient editor.
  ui::ColorBtn2::open_editor = &ui::ColorButtonPress::Open;
  // 7: the main window.
  if (!autosave) autosave = std::make_unique<Autosave>();
  mwnd.autosave = autosave.get();
  if (!CHECKED_T("mwnd.Create(LoadStandardCursor(IDC_ARROW),(HICON)icon)", mwnd.Create())) return false;
  // 10: shown maximised, on top, before the libraries load, so that what is loading
  // can be shown over it.
  mwnd.Show(true);
  mwnd.Maximize();
  mwnd.BringToTop();
  // 8: the font library with the shape library; 9: the style library.
  {
    ui::StatusNote note(kLoadingCaption, "");
    const FtLib::Status status = [this, &ws, &note](const std::string& text) {
      // Text can be drawn from here on: the window as it is now (showing it may have
      // resized it), then the note over it.
      if (!note.Exists()) note.Open(&mwnd);
      ws.PumpWindow(&mwnd);
      note.Say(text);
    };
    const int rc = CHECKED_RC_T("FtLib::InitFt(&mwnd,str)", Libraries::InitFt(status));
    if (rc == FtLib::kLibraryCorrupt) return false;
  }
  // Drawn again in the interface's own face.
  InvalidateTree(mwnd);
  CHECKED_T("StBase::stlib.LoadLib()", Libraries::stlib.LoadLib());
  // 11: the tool windows.
  CHECKED_T("mwnd.CreateToolWindows()", mwnd.CreateToolWindows());
  mwnd.SetTimer(MainWnd::kSignalTimer, kSignalPollMs);
  if (const int minutes = Autosave::IntervalMinutes(); minutes > 0) mwnd.SetTimer(MainWnd::kAutosaveTimer, minutes * 60000);
  // Work left behind by a crash comes before anything else.
  const bool recovered = OfferRecovery();
  // 12: the file of the command line, or the template library.
  if (recovered) {
    mwnd.editor.Changed(ui::kChangeContent | ui::kChangeSelection | ui::kChangeTitle);
  } else if (!file.empty()) {
    if (!mwnd.OpenProject(file)) mwnd.editor.Changed(ui::kChangeContent | ui::kChangeTitle);
  } else if (templates_at_start) {
    mwnd.Post(msg::kUCommand, ui::CmdId(ui::Cmd::kTemplateLibrary));
  } else {
    mwnd.ResetZoom();
  }
  return true;
}

bool LogoApp::OfferRecovery() {
  const std::optional<Autosave::Found> found = autosave->FindRecoverable();
  if (!found) return false;
  switch (ui::RecoverDlg::Ask(&mwnd, found->project)) {
    case ui::RecoverDlg::kRecover:
      break;
    case ui::RecoverDlg::kDiscard:
      Autosave::Discard(*found);
      return false;
    default:
      return false;  // kept for the next start
  }
  if (!scene->Open(found->file)) {
    UserMessage::Show("The autosaved work could not be read. It was kept as " + autosave->MoveAside(*found));
    return false;
  }
  // The recovered work belongs to its project but is not saved in it.
  mwnd.SetProject(found->project);
  // Kept safe at once in this program's own autosave; the old pair goes only then, so
  // that a second crash before the next round still leaves the work.
  if (autosave->Write(*scene, found->project)) Autosave::Discard(*found);
  return true;
}

bool LogoApp::SaveForRecovery() {
  if (!autosave || !scene || !scene->IsModified()) return false;
  return autosave->Write(*scene, mwnd.project_path);
}

void LogoApp::InstallReportPresenter(ReportPresenter next) {
  FatalReport::SetPresenter([this, next = std::move(next)](const std::string& report) {
    // A failure inside the save itself must not start another save.
    static bool saving = false;
    if (!saving) {
      saving = true;
      SaveForRecovery();
      saving = false;
    }
    return next(report);
  });
}

int LogoApp::ExitInstance() {
  // The document with its history and saved copy goes before the font library whose
  // FreeType handle its outlines use.
  mwnd.view.SetScene(nullptr, nullptr);
  mwnd.editor.Attach(nullptr, nullptr);
  if (scene && App().gscene == scene.get()) App().gscene = nullptr;
  scene.reset();
  // The style library's entries go with the font library.
  CHECKED_RC_T("FtLib::FreeFt()", Libraries::FreeFt());
  return 0;
}
