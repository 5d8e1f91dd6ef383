// HeadlessBackend: the window system without a display, for tests.
//
// The main window's surface stays in memory (WindowSystem::Surface), time is a
// virtual clock that only Advance moves, input is injected, the clipboard lives in
// memory, and file choosers, message boxes and printer choices answer what the test
// said they would answer. Whatever the test did not foresee (a chooser with no
// answer given, a modal loop waiting when the script has no next step, messages
// that never settle) is reported to the failure handler, which a test points at its
// own failure report; the call then answers "cancelled".
//
// Every injection dispatches until nothing is pending (Settle). A maximise reaches the
// program as a window manager sends it: the new size comes as an event once the
// messages pending have been handled, not during the call. A modal loop started
// by an injection runs the script steps given with Then, one each time it would wait.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/api/Backend.h"
#include "platform/api/ScriptHost.h"
#include "platform/api/WindowSystem.h"

namespace plat {

// The clipboard as a value in memory.
class MemoryClipboard : public Clipboard {
 public:
  bool Put(ClipData data) override;
  bool HasText() override { return data_.text.has_value(); }
  bool HasBitmap() override { return data_.bitmap.buf != nullptr; }
  bool HasFormat(const std::string& name) override;
  bool GetText(std::string& out) override;
  bool GetBitmap(SImage& out) override;
  bool GetFormat(const std::string& name, std::vector<uint8_t>& out) override;
  int Puts() const { return puts_; }

 private:
  ClipData data_;
  int puts_ = 0;
};

class HeadlessBackend : public Backend, public ScriptHost {
 public:
  explicit HeadlessBackend(ScreenInfo screen = ScreenInfo{});
  ~HeadlessBackend() override;

  // Without a handler failures are printed to standard error.
  void SetFailureHandler(FailureHandler f) override { fail_ = std::move(f); }
  const std::vector<std::string>& Failures() const { return failures_; }

  // --- clock ---

  int64_t Now() override { return now_; }
  // Moves the clock on by ms, firing every timer that falls due on the way at its
  // own time, with the messages it causes handled in between.
  void Advance(int ms) override;

  // --- input, in desktop pixels (ScriptHost has the rest) ---

  using ScriptHost::Click;
  // A click at the middle of a window (found by its control number with FindDeep);
  // nothing happens for a window that does not exist.
  void Click(const Window* w, unsigned mods = 0);
  // The desktop activates another program (false) or ours again (true).
  void SetDesktopActive(bool on);
  // The desktop's close box of the main window.
  void CloseRequest();
  // Dispatches until nothing is pending.
  void Settle() override;

  // --- the script of modal loops ---

  void Then(std::function<void()> step) override { steps_.push_back(std::move(step)); }
  size_t StepsLeft() const { return steps_.size(); }

  // --- scripted answers ---

  void AnswerFileChooser(std::optional<std::string> path) override { files_.push_back(std::move(path)); }
  const std::vector<FileRequest>& FileRequests() const { return file_requests_; }
  // The main surface as it was when the last chooser opened (what the user saw
  // around it).
  const SImage& SurfaceAtChooser() const { return at_chooser_; }
  void AnswerMessageBox(int answer) { boxes_.push_back(answer); }
  struct BoxShown {
    std::string text;
    std::string caption;
    Buttons buttons;
  };
  const std::vector<BoxShown>& MessageBoxes() const { return boxes_shown_; }
  // The next printer choice: the page it offers, or nullopt for a cancelled choice.
  void AnswerPrinter(std::optional<PrintPage> page) override { printers_.push_back(std::move(page)); }
  // Where pages printed on the printer are written: a PDF file when the name ends in
  // ".pdf", else PNG ("" keeps them in memory).
  void SetPrintOutput(const std::string& path) override { print_output_ = path; }
  bool Screenshot(const std::string& path) override;
  int PagesPrinted() const { return pages_; }
  const SImage& LastPage() const { return last_page_; }
  const std::string& LastJob() const { return last_job_; }

  // --- what the native window shows ---

  void SetScreen(const ScreenInfo& s) { screen_ = s; }
  bool MainOpen() const { return main_open_; }
  bool MainShown() const { return main_shown_; }
  bool MainMaximised() const { return main_max_; }
  const std::string& MainTitle() const { return title_; }
  int Presents() const { return presents_; }
  Cursor ShownCursor() const { return cursor_; }
  MemoryClipboard& Memory() { return clip_; }

  // --- Backend ---

  bool OpenMain(int w, int h, const std::string& title) override;
  void CloseMain() override;
  void SetMainTitle(const std::string& title) override { title_ = title; }
  void SetMainMinSize(int w, int h) override;
  void ShowMain(bool show, bool maximised) override;
  void ResizeMain(int w, int h) override;
  void Present(const SImage& surface, const IRect& r) override;
  void PresentNow() override {}  // the surface is the screen
  void SetCursor(Cursor c) override { cursor_ = c; }
  void Wake() override {}
  void ScheduleTimer(int64_t due) override { (void)due; }
  bool WaitEvents() override;
  void PollEvents() override {}
  ScreenInfo Screen() override { return screen_; }
  Clipboard& Clip() override { return clip_; }
  std::optional<std::string> ChooseFile(Window* owner, const FileRequest& r) override;
  int MessageBox(Window* owner, const std::string& text, const std::string& caption,
                 Buttons buttons) override;
  PrintResult ChoosePrinter(Window* owner, PrintPage& page) override;
  PrintResult PrintToPrinter(const std::string& job, const PageDrawer& draw) override;
  // Writes the page into the PDF file path, the picture at the page's resolution.
  PrintResult PrintToPdf(const std::string& path, const PrintPage& page, const std::string& job,
                         const PageDrawer& draw) override;

  // Writes an image as PNG (opaque pixels). Returns success.
  static bool WritePng(const std::string& path, const SImage& img);

 protected:
  WindowSystem* InputTarget() override { return ws_; }

 private:
  void Fail(const std::string& what);
  // Draws the page and writes it to path ("": nowhere) as PDF or PNG.
  PrintResult RenderPage(const PrintPage& page, const std::string& job, const PageDrawer& draw,
                         const std::string& path, bool pdf);

  int64_t now_ = 0;
  ScreenInfo screen_;
  FailureHandler fail_;
  std::vector<std::string> failures_;
  std::deque<std::function<void()>> steps_;
  std::deque<std::optional<std::string>> files_;
  std::vector<FileRequest> file_requests_;
  SImage at_chooser_;
  std::deque<int> boxes_;
  std::vector<BoxShown> boxes_shown_;
  std::deque<std::optional<PrintPage>> printers_;
  PrintPage printer_;
  std::string print_output_;
  int pages_ = 0;
  SImage last_page_;
  std::string last_job_;
  bool main_open_ = false;
  bool main_shown_ = false;
  bool main_max_ = false;
  std::optional<IPoint> configure_;  // a new size on its way from the "window manager"
  std::string title_;
  int min_w_ = 0;
  int min_h_ = 0;
  int presents_ = 0;
  Cursor cursor_ = Cursor::kArrow;
  MemoryClipboard clip_;
};

}  // namespace plat
