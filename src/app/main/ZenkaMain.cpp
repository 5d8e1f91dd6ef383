// zenka: the desktop program.
//
//   zenka [FILE]                       the program on the desktop, opening FILE (a
//                                      project, a readable design or a JSON design)
//   zenka --headless --script SCRIPT [FILE]
//                                      the same program without a display, playing a
//                                      script (ScriptDriver.h); exit 0 when it passed
//   zenka --list-commands              every command: ID, label and shortcut by tabs
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/LogoApp.h"
#include "app/ScriptDriver.h"
#include "frame/FileUtil.h"
#include "frame/CallTrace.h"
#include "frame/UserMessage.h"
#include "platform/api/WindowSystem.h"
#include "platform/backends/gtk/GtkBackend.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "ui/commands/Commands.h"
#include "ui/dialogs/MsgBox.h"
#include "ui/dialogs/VeriDlg.h"

namespace {

constexpr const char* kUsage =
    "usage: zenka [FILE]\n"
    "       zenka --headless --script SCRIPT [FILE]\n"
    "       zenka --list-commands\n"
    "FILE: a project (.zenka, .qv8), a readable design (.zkd) or a JSON design (.json).\n"
    "Without a display, zenka-cli does the work from the command line.\n";

struct Args {
  bool headless = false;
  std::string script;
  std::string file;
};

// 0 parsed, 2 wrong arguments (after the usage), 1 help or the commands shown.
int ParseArgs(int argc, char** argv, Args& a) {
  for (int i = 1; i < argc; i++) {
    const std::string s = argv[i];
    if (s == "--help" || s == "-h") {
      std::fputs(kUsage, stdout);
      return 1;
    } else if (s == "--list-commands") {
      std::fputs(ui::Commands::List().c_str(), stdout);
      return 1;
    } else if (s == "--headless") {
      a.headless = true;
    } else if (s == "--script" && i + 1 < argc) {
      a.script = argv[++i];
    } else if (!s.empty() && s[0] == '-' && s != "-") {
      std::fprintf(stderr, "zenka: unknown option %s\n%s", s.c_str(), kUsage);
      return 2;
    } else if (a.file.empty()) {
      a.file = s;
    } else {
      std::fprintf(stderr, "zenka: one file at a time\n%s", kUsage);
      return 2;
    }
  }
  if (a.headless != !a.script.empty()) {
    std::fprintf(stderr, "zenka: --headless and --script go together\n%s", kUsage);
    return 2;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::unique_ptr<plat::GtkBackend> gtk;
  bool wants_display = true;
  for (int i = 1; i < argc; i++)
    if (std::strcmp(argv[i], "--headless") == 0 || std::strcmp(argv[i], "--list-commands") == 0) wants_display = false;
  if (wants_display) gtk = plat::GtkBackend::Create(&argc, &argv);

  Args args;
  if (const int rc = ParseArgs(argc, argv, args); rc != 0) return rc == 1 ? 0 : 2;
  if (!args.headless && !gtk) {
    std::fprintf(stderr,
                 "zenka: no display to open a window on (DISPLAY or WAYLAND_DISPLAY); "
                 "use zenka-cli to work from the command line\n");
    return 1;
  }

  std::unique_ptr<plat::HeadlessBackend> headless;
  plat::Backend* backend = gtk.get();
  if (args.headless) {
    headless = std::make_unique<plat::HeadlessBackend>();
    backend = headless.get();
  }
  plat::WindowSystem ws(*backend);
  LogoApp app;

  std::unique_ptr<ScriptDriver> driver;
  if (headless) {
    driver = std::make_unique<ScriptDriver>(*headless, ws);
    std::string error;
    if (!driver->Load(args.script, error)) {
      std::fprintf(stderr, "zenka: %s\n", error.c_str());
      return 2;
    }
    headless->SetFailureHandler([&driver](const std::string& what) { driver->Fail(what); });
    driver->Queue(app.mwnd, *app.scene);
  }

  ui::MsgBox::InstallHook();
  UserMessage::SetSink([&ws, &driver](const std::string& text) {
    if (driver) std::fprintf(stderr, "zenka: script line %d: message: %s\n", driver->CurrentLine(), text.c_str());
    ws.MessageBox(ws.MainWindow(), text, "", plat::Buttons::kOk);
  });
  // The fatal report: first an emergency save of modified work, then the report.
  app.InstallReportPresenter([&driver](const std::string& report) {
    if (driver) {
      // A script that meets the report has failed: end with a code that says so.
      driver->Fail("fatal report:\n" + report);
      std::fflush(stderr);
      FileUtil::RemovePendingTemporaries();
      std::_Exit(70);
    }
    return ui::VeriDlg::Present(report);
  });
  LogoApp::CatchSignals();

  if (!app.InitInstance(ws, args.file)) {
    app.ExitInstance();
    return 1;
  }
  const int code = ws.Run();
  // A clean end leaves no autosave; an end asked for from outside keeps modified work.
  if (!MainWnd::ended_by_request && app.autosave) app.autosave->Remove();
  app.ExitInstance();
  if (driver && driver->Failed()) return 1;
  return code;
}
