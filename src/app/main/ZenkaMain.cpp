// zenka: the desktop program.
//
//   zenka [FILE]                       the program on the desktop, opening FILE (a
//                                      project, a readable design or a JSON design)
//   zenka --script SCRIPT [FILE]       the program on the desktop playing a script
//                                      (ScriptDriver.h); exit 0 when it passed
//   zenka --headless [--size WxH] --script SCRIPT [FILE]
//                                      the same without a display, on a screen of
//                                      W x H pixels (1024 x 768 unless given)
//   zenka --list-commands              every command: ID, label and shortcut by tabs
//   zenka --help | --version
// (docs/man/zenka.1 says the same at length)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/LogoApp.h"
#include "app/MainWnd.h"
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
    "Usage: zenka [FILE]\n"
    "       zenka [--headless [--size WxH]] --script SCRIPT [FILE]\n"
    "       zenka --list-commands | --help | --version\n";

constexpr const char* kHelp =
    "\n"
    "Compose logos from shapes, text and pictures. FILE, when given, is opened: a project\n"
    "(.zenka, older .qv8), a readable design (.zkd) or a JSON design (.json); without it\n"
    "the template library is offered.\n"
    "\n"
    "Options:\n"
    "  --script SCRIPT  play the steps of the file SCRIPT on the program\n"
    "  --headless       play the script without a display (needs --script)\n"
    "  --size WxH       the headless screen's size in pixels (1024x768 unless given)\n"
    "  --list-commands  print every command: its id, label and shortcut, tab-separated\n"
    "  -h, --help       print this help and exit\n"
    "  --version        print the version and exit\n"
    "GTK's own options (such as --display DISPLAY) are taken as well.\n"
    "\n"
    "Exit status:\n"
    "  0   the program was closed, or the script passed\n"
    "  1   no display to open a window on, start-up failed, or a step of the script\n"
    "      failed (its file and line go to standard error)\n"
    "  2   wrong arguments, or a script that does not read\n"
    "  70  a failed internal check while a script played\n"
    "\n"
    "Environment:\n"
    "  ZENKA_DATA_DIR  a folder whose data files take the place of the shipped ones;\n"
    "                  the style library and gradient presets are saved there\n"
    "\n"
    "Without a display, zenka-cli does the work from the command line. More in zenka(1).\n";

// The usage and where the help is, to standard error after a message; the exit code
// of wrong arguments.
int WrongArguments(const char* message) {
  std::fprintf(stderr, "zenka: %s\n%sTry 'zenka --help' for more.\n", message, kUsage);
  return 2;
}

struct Args {
  bool headless = false;
  int width = 0, height = 0;  // the headless screen (0: the default)
  std::string script;
  std::string file;
};

// 0 parsed, 2 wrong arguments (after the usage), 1 the help, the version or the
// commands shown.
int ParseArgs(int argc, char** argv, Args& a) {
  for (int i = 1; i < argc; i++) {
    const std::string s = argv[i];
    if (s == "--help" || s == "-h") {
      std::fputs(kUsage, stdout);
      std::fputs(kHelp, stdout);
      return 1;
    } else if (s == "--version") {
      std::printf("zenka %s\n", ZENKA_VERSION_TEXT);
      return 1;
    } else if (s == "--list-commands") {
      std::fputs(ui::Commands::List().c_str(), stdout);
      return 1;
    } else if (s == "--headless") {
      a.headless = true;
    } else if (s == "--size" && i + 1 < argc) {
      int w = 0, h = 0;
      char tail = 0;
      if (std::sscanf(argv[++i], "%dx%d%c", &w, &h, &tail) != 2 || w < MainWnd::kMinW || h < MainWnd::kMinH ||
          w > 16384 || h > 16384) {
        const std::string message = "--size takes WIDTHxHEIGHT, at least " + std::to_string(MainWnd::kMinW) + "x" +
                                    std::to_string(MainWnd::kMinH);
        return WrongArguments(message.c_str());
      }
      a.width = w;
      a.height = h;
    } else if (s == "--script" && i + 1 < argc) {
      a.script = argv[++i];
    } else if (!s.empty() && s[0] == '-' && s != "-") {
      return WrongArguments(("unknown option " + s).c_str());
    } else if (a.file.empty()) {
      a.file = s;
    } else {
      return WrongArguments("one file at a time");
    }
  }
  if (a.headless && a.script.empty()) return WrongArguments("--headless plays a script: give --script");
  if (a.width > 0 && !a.headless) return WrongArguments("--size is the size of the headless screen");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::unique_ptr<plat::GtkBackend> gtk;
  bool wants_display = true;
  for (int i = 1; i < argc; i++)
    for (const char* quiet : {"--headless", "--list-commands", "--help", "-h", "--version"})
      if (std::strcmp(argv[i], quiet) == 0) wants_display = false;
  if (wants_display) gtk = plat::GtkBackend::Create(&argc, &argv, ZENKA_APP_ID);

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
  plat::ScriptHost* host = gtk.get();
  if (args.headless) {
    plat::ScreenInfo screen;
    if (args.width > 0) {
      // The same physical density as the default screen.
      screen.width_mm = screen.width_mm * args.width / screen.width;
      screen.height_mm = screen.height_mm * args.height / screen.height;
      screen.width = args.width;
      screen.height = args.height;
    }
    headless = std::make_unique<plat::HeadlessBackend>(screen);
    backend = headless.get();
    host = headless.get();
  }
  plat::WindowSystem ws(*backend);
  LogoApp app;

  std::unique_ptr<ScriptDriver> driver;
  if (!args.script.empty()) {
    driver = std::make_unique<ScriptDriver>(*host, ws);
    std::string error;
    if (!driver->Load(args.script, error)) {
      std::fprintf(stderr, "zenka: %s\n", error.c_str());
      return 2;
    }
    host->SetFailureHandler([&driver](const std::string& what) { driver->Fail(what); });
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
