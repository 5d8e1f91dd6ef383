// LogoApp: the program's start-up and shut-down around the main window.
//
// Start-up, in order: the settings key, the random generator, the screen and the UI
// scale, the executable's folder, the first-run font defaults, the resource package,
// the main window, shown maximised, the font library (a note over the window says
// what is loading), the tool windows, an autosave left by a crash (offered for
// recovery), then the file named on the command line or the template library.
// Shut-down releases the document and the font library.
#pragma once

#include <memory>
#include <string>

#include "app/Autosave.h"
#include "app/MainWnd.h"
#include "frame/CallTrace.h"
#include "scene/LxScene.h"

namespace plat {
class WindowSystem;
}

class LogoApp {
 public:
  // The families seeded into section "wFonts" on the first run, each as Regular and Bold.
  static constexpr const char* kWindowsFonts[9] = {"Arial", "Comic Sans MS", "Courier New", "Georgia",
                                                   "Palatino Linotype", "Tahoma", "Times New Roman",
                                                   "Trebuchet MS", "Verdana"};
  // The caption of the note shown while the fonts load.
  static constexpr const char* kLoadingCaption = "Please Wait...";
  // How often the main window looks for a request to end (SIGTERM, SIGINT).
  static constexpr int kSignalPollMs = 200;

  std::unique_ptr<LxScene> scene;  // the current document (App().gscene)
  MainWnd mwnd;
  std::unique_ptr<Autosave> autosave;  // made by start-up unless set before
  std::string exe_folder;              // the executable's folder ("" the real one)
  // Whether start-up without a file opens the template library (tests of other
  // matters start on the empty document directly).
  bool templates_at_start = true;

  LogoApp();
  ~LogoApp();

  // Runs start-up with the window system already made. file: the project to open
  // ("" none). False when the program cannot go on (the reason was shown).
  bool InitInstance(plat::WindowSystem& ws, const std::string& file);
  // Shut-down; returns the exit code part of the program.
  int ExitInstance();

  // Section "wFonts" on the first run (nothing when "num" is set already).
  static void SeedWindowsFonts();
  // Offers an autosave left behind for recovery. True when one was recovered.
  bool OfferRecovery();
  // Writes the autosave now when the document is modified (the emergency save of the
  // fatal report, the end by a signal). True when written.
  bool SaveForRecovery();

  // Makes the fatal report try SaveForRecovery before next shows the report.
  void InstallReportPresenter(ReportPresenter next);
  // Installs the SIGTERM and SIGINT handlers (they set MainWnd::end_requested).
  static void CatchSignals();
};
