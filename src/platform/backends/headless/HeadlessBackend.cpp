/*
 * Plays the window system without a display: every native call only updates fields that a test
 * reads back, and the test drives the program by injecting input, moving a virtual clock and
 * queuing answers. Settle is the common pump: it dispatches the window system's pending messages
 * and only when none are left delivers a size held in configure_, the way a window manager's reply
 * arrives late. Modal loops call WaitEvents, which runs one queued step per wait; choosers,
 * message boxes and printer choices each pop the front of their own answer queue. Anything the
 * test did not foresee goes through Fail, which records it and passes it to the handler or
 * standard error.
 */
#include "platform/backends/headless/HeadlessBackend.h"

#include <cstdio>

#include "frame/FileUtil.h"
#include "platform/api/PageFile.h"
#include "raster/ColorConv.h"

namespace plat {

// --------------------------------------------------------------------------------
// clipboard in memory

bool MemoryClipboard::Put(ClipData data) {
  // Each Put replaces the whole content and is counted, so a test can tell how many times the
  // program wrote the clipboard.
  data_ = std::move(data);
  puts_++;
  return true;
}

bool MemoryClipboard::HasFormat(const std::string& name) {
  for (const auto& f : data_.formats)
    if (f.first == name) return true;
  return false;
}

bool MemoryClipboard::GetText(std::string& out) {
  if (!data_.text) return false;
  out = *data_.text;
  return true;
}

bool MemoryClipboard::GetBitmap(SImage& out) {
  if (!data_.bitmap.buf) return false;
  // Copy's nonzero result is taken as success.
  return data_.bitmap.Copy(&out) != 0;
}

bool MemoryClipboard::GetFormat(const std::string& name, std::vector<uint8_t>& out) {
  for (const auto& f : data_.formats) {
    if (f.first != name) continue;
    // A format over kMaxFormatBytes is refused whole; out is left as it was.
    if (f.second.size() > kMaxFormatBytes) return false;
    out = f.second;
    return true;
  }
  return false;
}

// --------------------------------------------------------------------------------

HeadlessBackend::HeadlessBackend(ScreenInfo screen) : screen_(screen) {}

HeadlessBackend::~HeadlessBackend() = default;

void HeadlessBackend::Fail(const std::string& what) {
  failures_.push_back(what);
  if (fail_)
    fail_(what);
  else
    std::fprintf(stderr, "headless window system: %s\n", what.c_str());
}

void HeadlessBackend::Settle() {
  if (!ws_) return;
  // After 100000 rounds the messages are taken to loop forever and the settling stops with a
  // failure.
  for (int guard = 0;; guard++) {
    if (guard > 100000) {
      Fail("the messages never settle");
      return;
    }
    if (ws_->HasPending()) {
      ws_->DispatchPending();
    } else if (configure_) {
      // The window manager's answer comes once the program has done what it had to.
      const IPoint size = *configure_;
      configure_.reset();
      // Delivered only here, after every pending message, so the program sees the maximise as a
      // later event.
      ws_->NativeResized(size.x, size.y);
    } else {
      break;
    }
  }
}

void HeadlessBackend::Advance(int ms) {
  const int64_t end = now_ + (ms > 0 ? ms : 0);
  Settle();
  // Fires timers in order of due time at their own moments: from now 0, Advance(50) with timers at
  // 20 and 70 sets the clock to 20 and settles, stops at 70 since it is past 50, and ends with the
  // clock at 50.
  for (;;) {
    int64_t due = ws_ ? ws_->NextTimerDue() : -1;
    if (due < 0 || due > end) break;
    // A timer already overdue runs at the current time; the clock never goes back.
    if (due > now_) now_ = due;
    Settle();
  }
  now_ = end;
  Settle();
}

void HeadlessBackend::Click(const Window* w, unsigned mods) {
  if (!w || !w->Exists()) {
    Fail("a click on a window that does not exist");
    return;
  }
  Click(Center(w), mods);
}

void HeadlessBackend::SetDesktopActive(bool on) {
  if (!ws_) return;
  ws_->NativeActive(on);
  Settle();
}

void HeadlessBackend::CloseRequest() {
  if (!ws_) return;
  ws_->NativeClose();
  Settle();
}

bool HeadlessBackend::WaitEvents() {
  if (ws_ && ws_->Quitting()) return false;
  // A pending window-manager size counts as the event the loop was waiting for, so no step is used
  // up.
  if (configure_) {
    Settle();
    return true;
  }
  if (steps_.empty()) {
    Fail("a loop waits for input and the test has no further step");
    // False, as for quitting, so a loop with nothing left to wait for ends instead of hanging.
    return false;
  }
  std::function<void()> step = std::move(steps_.front());
  steps_.pop_front();
  step();
  return true;
}

// --------------------------------------------------------------------------------
// the native window

bool HeadlessBackend::OpenMain(int w, int h, const std::string& title) {
  (void)w;
  (void)h;
  main_open_ = true;
  main_shown_ = false;
  main_max_ = false;
  title_ = title;
  return true;
}

void HeadlessBackend::CloseMain() {
  main_open_ = false;
  main_shown_ = false;
}

void HeadlessBackend::SetMainMinSize(int w, int h) {
  min_w_ = w;
  min_h_ = h;
}

void HeadlessBackend::ShowMain(bool show, bool maximised) {
  main_shown_ = show;
  main_max_ = show && maximised;
  // As a window manager does: the new size arrives later, as an event.
  if (main_max_) configure_ = IPoint{screen_.width, screen_.height};
}

void HeadlessBackend::ResizeMain(int w, int h) {
  if (!ws_) return;
  main_max_ = false;
  // A pending maximise size is dropped so that it cannot arrive later and undo this resize.
  configure_.reset();
  // Sizes are clamped to the minimum: with a minimum of 300 by 200, ResizeMain(100, 500) gives 300
  // by 500.
  ws_->NativeResized(w < min_w_ ? min_w_ : w, h < min_h_ ? min_h_ : h);
}

void HeadlessBackend::Present(const SImage& surface, const IRect& r) {
  (void)surface;
  (void)r;
  presents_++;
}

// --------------------------------------------------------------------------------
// services

std::optional<std::string> HeadlessBackend::ChooseFile(Window* owner, const FileRequest& r) {
  (void)owner;
  file_requests_.push_back(r);
  // Taken before the answer is checked, so even an unexpected chooser leaves the surface it opened
  // over.
  if (ws_) ws_->Surface().Copy(&at_chooser_);
  if (files_.empty()) {
    Fail("a file chooser \"" + r.title + "\" opened that the test did not expect");
    return std::nullopt;
  }
  std::optional<std::string> a = std::move(files_.front());
  files_.pop_front();
  return a;
}

int HeadlessBackend::MessageBox(Window* owner, const std::string& text, const std::string& caption,
                                Buttons buttons) {
  (void)owner;
  boxes_shown_.push_back(BoxShown{text, caption, buttons});
  if (boxes_.empty()) {
    Fail("a message box \"" + text + "\" opened that the test did not expect");
    // An unexpected box gets the least committal answer: No for yes/no, OK for a box with only OK,
    // Cancel otherwise.
    return buttons == Buttons::kYesNo ? answer::kNo
                                      : buttons == Buttons::kOk ? answer::kOk : answer::kCancel;
  }
  int a = boxes_.front();
  boxes_.pop_front();
  return a;
}

PrintResult HeadlessBackend::ChoosePrinter(Window* owner, PrintPage& page) {
  (void)owner;
  if (printers_.empty()) {
    Fail("a printer choice opened that the test did not expect");
    return PrintResult::kCancelled;
  }
  std::optional<PrintPage> a = std::move(printers_.front());
  printers_.pop_front();
  if (!a) return PrintResult::kCancelled;
  page = *a;
  printer_ = *a;
  return PrintResult::kDone;
}

PrintResult HeadlessBackend::RenderPage(const PrintPage& page, const std::string& job,
                                        const PageDrawer& draw, const std::string& path, bool pdf) {
  SImage img;
  const PrintResult r = PageFile::Render(page, draw, path, pdf, img);
  // A failed render leaves the last page, job and page count as they were.
  if (r != PrintResult::kDone) return r;
  last_page_ = std::move(img);
  last_job_ = job;
  pages_++;
  return PrintResult::kDone;
}

PrintResult HeadlessBackend::PrintToPrinter(const std::string& job, const PageDrawer& draw) {
  // A width or height not above zero means no printer has been chosen yet.
  if (printer_.width <= 0 || printer_.height <= 0) return PrintResult::kFailed;
  return RenderPage(printer_, job, draw, print_output_, FileUtil::LowerTail(print_output_, 4) == ".pdf");
}

PrintResult HeadlessBackend::PrintToPdf(const std::string& path, const PrintPage& page,
                                        const std::string& job, const PageDrawer& draw) {
  return RenderPage(page, job, draw, path, true);
}

bool HeadlessBackend::Screenshot(const std::string& path) {
  Settle();
  // The surface in memory serves as the screen, so the screenshot holds no window frames.
  return ws_ && PageFile::WritePng(path, ws_->Surface());
}

bool HeadlessBackend::WritePng(const std::string& path, const SImage& img) { return PageFile::WritePng(path, img); }

}  // namespace plat
