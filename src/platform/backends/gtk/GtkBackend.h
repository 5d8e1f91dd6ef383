// GtkBackend: the window system on a real desktop through GTK 3.
//
// One GtkWindow holding one drawing area shows the main window's surface through a
// cairo image surface made on the surface's own pixels (the same byte layout, no
// conversion); GDK events become the window system's input; timers are g_timeout
// sources and posted messages run from an idle source. The clipboard is GtkClipboard
// (text, image/png and other image types, private formats under their names),
// file choosers are GtkFileChooserNative, printing is GtkPrintOperation after the
// system's printer choice, and web pages open with gtk_show_uri_on_window.
//
// This file and its .cpp are the only ones that see GTK; the header is free of it.
#pragma once

#include <memory>

#include "platform/api/Backend.h"
#include "platform/api/ScriptHost.h"

namespace plat {

class GtkBackend : public Backend, public ScriptHost {
 public:
  // Connects to the display; null when there is none. app_id, when given, is the name
  // the desktop knows the program's windows by (the X11 class, the Wayland
  // application id): its desktop entry's id, so that the entry's icon and name go with
  // them.
  static std::unique_ptr<GtkBackend> Create(int* argc = nullptr, char*** argv = nullptr,
                                            const char* app_id = nullptr);
  ~GtkBackend() override;

  int64_t Now() override;
  bool OpenMain(int w, int h, const std::string& title) override;
  void CloseMain() override;
  void SetMainTitle(const std::string& title) override;
  void SetMainMinSize(int w, int h) override;
  void ShowMain(bool show, bool maximised) override;
  void ResizeMain(int w, int h) override;
  void Present(const SImage& surface, const IRect& r) override;
  void PresentNow() override;
  void SetCursor(Cursor c) override;
  void Wake() override;
  void ScheduleTimer(int64_t due) override;
  bool WaitEvents() override;
  void PollEvents() override;
  ScreenInfo Screen() override;
  Clipboard& Clip() override;
  std::optional<std::string> ChooseFile(Window* owner, const FileRequest& r) override;
  int MessageBox(Window* owner, const std::string& text, const std::string& caption,
                 Buttons buttons) override;
  PrintResult ChoosePrinter(Window* owner, PrintPage& page) override;
  PrintResult PrintToPrinter(const std::string& job, const PageDrawer& draw) override;
  PrintResult PrintToPdf(const std::string& path, const PrintPage& page, const std::string& job,
                         const PageDrawer& draw) override;

  // --- a script played on the display (ScriptHost) ---
  // Once a step is queued the backend plays a script: each step runs when a loop would
  // wait, after the display has caught up (the first once the window manager has
  // shown the main window); choosers and printers take the script's answers.
  void Then(std::function<void()> step) override;
  void Settle() override;
  // Runs the loop for ms of real time.
  void Advance(int ms) override;
  void SetFailureHandler(FailureHandler f) override;
  void AnswerFileChooser(std::optional<std::string> path) override;
  void AnswerPrinter(std::optional<PrintPage> page) override;
  void SetPrintOutput(const std::string& path) override;
  // The root window: the screen with every window and the window manager's frames.
  bool Screenshot(const std::string& path) override;

  struct Impl;

 protected:
  WindowSystem* InputTarget() override { return ws_; }

 private:
  GtkBackend();
  // The script's turn in a loop that would wait: true when a step ran (or the script
  // failed because nothing was left to run).
  bool ScriptTurn();
  // Whether the main window shows as the program asked (maximised when it asked).
  bool MainSettled();
  // While a script plays: its answer to a chooser, a printer choice, a print (true
  // when the script answered, in out).
  bool ScriptedFile(const FileRequest& r, std::optional<std::string>& out);
  bool ScriptedPrinter(PrintPage& page, PrintResult& out);
  bool ScriptedPrint(const PageDrawer& draw, PrintResult& out);
  std::unique_ptr<Impl> d_;
  struct Script;
  std::unique_ptr<Script> script_;
};

}  // namespace plat
