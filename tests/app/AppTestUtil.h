// The real program over the headless window system: start-up as the desktop runs it
// (settings, state and autosaves in temporary folders), the main window, shut-down.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "app/Autosave.h"
#include "frame/FileUtil.h"
#include "app/LogoApp.h"
#include "app/ScriptDriver.h"
#include "fonts/FtLib.h"
#include "platform/api/WindowSystem.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "scene/LxScene.h"
#include "support/TestSupport.h"

namespace app_test {

using namespace plat;

// A process id that is certainly not running: a child that has ended.
inline int DeadPid() {
  const pid_t pid = fork();
  if (pid == 0) _exit(0);
  int status = 0;
  waitpid(pid, &status, 0);
  return static_cast<int>(pid);
}

class AppTest : public ::testing::Test {
 protected:
  AppTest() : ws(hl) {
    hl.SetFailureHandler([](const std::string& s) { ADD_FAILURE() << s; });
    app = std::make_unique<LogoApp>();
    app->exe_folder = std::string(ZENKA_BUILD_DIR) + "/bin";
    app->autosave = std::make_unique<Autosave>(AutosaveFolder());
    // The template library that start-up offers has tests of its own.
    app->templates_at_start = false;
  }
  ~AppTest() override {
    app->mwnd.Destroy();
    app->ExitInstance();
  }
  std::string AutosaveFolder() const { return state.File("autosave"); }
  // An autosave left by a program that ended without removing it.
  void LeaveAutosave(const std::string& design, const std::string& project) {
    FtLib::EnsureLibrary();  // outlines need the FreeType handle before start-up
    LxScene crashed;
    ASSERT_TRUE(crashed.Open(design));
    ASSERT_TRUE(Autosave(AutosaveFolder(), DeadPid()).Write(crashed, project));
  }
  // Starts the program; the tool windows, which float over the canvas, are put away
  // unless the test is about them.
  bool Start(const std::string& file = "", bool tools = false) {
    const bool ok = app->InitInstance(ws, file);
    if (!tools)
      for (Window* t : {static_cast<Window*>(&app->mwnd.tobjs), static_cast<Window*>(&app->mwnd.tstyles),
                        static_cast<Window*>(&app->mwnd.tedit)})
        t->Show(false);
    hl.Settle();
    return ok;
  }
  MainWnd& W() { return app->mwnd; }
  LxScene& Doc() { return *app->scene; }
  // The middle of a control of the main window, on the desktop.
  static IPoint Mid(const Window& w) { return HeadlessBackend::Center(&w); }

  SettingsDir settings;
  TempDir state;
  MessageCapture messages;
  HeadlessBackend hl;
  WindowSystem ws;
  std::unique_ptr<LogoApp> app;
};

// The program playing a script of user steps (ScriptDriver) as zenka --headless
// --script does.
class ScriptTest : public AppTest {
 protected:
  // Plays the script on the started program; the driver's error, "" when it passed.
  std::string Play(const std::string& script, const std::string& file = "") {
    driver = std::make_unique<ScriptDriver>(hl, ws);
    std::string error;
    if (!driver->Parse(script, error)) return error;
    hl.SetFailureHandler([this](const std::string& what) { driver->Fail(what); });
    driver->Queue(W(), Doc());
    if (!Start(file)) return "start-up failed";
    ws.Run();
    return driver->Error();
  }
  std::unique_ptr<ScriptDriver> driver;
};

}  // namespace app_test
