/*
 * Holds the current window system in a function-local static so that Window::Create can find it,
 * and provides the services around native dialogs and printing. Each service that opens a native
 * dialog first paints pending changes. ChooseFile also normalises the default extension and may
 * ask about replacing a file. ChoosePrinter records the chosen page for PrintOnPrinter.
 */
#include "platform/api/WindowSystem.h"

#include <sys/stat.h>

#include "frame/WebOpener.h"

namespace plat {

namespace {

WindowSystem*& Current() {
  static WindowSystem* ws = nullptr;
  return ws;
}

bool FileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

WindowSystem::WindowSystem(Backend& backend) : backend_(backend) {
  // The previous instance is kept so that destroying a nested window system restores it; the
  // destructor restores it only while this one is still current.
  prev_instance_ = Current();
  Current() = this;
  backend_.Attach(this);
}

WindowSystem::~WindowSystem() {
  // Top-level windows from the top down; the main window (and what it owns) last.
  while (!zorder_.empty()) DestroyWindow(zorder_.back());
  timers_.Clear();
  queue_.clear();
  backend_.Attach(nullptr);
  if (Current() == this) Current() = prev_instance_;
}

WindowSystem* WindowSystem::Get() { return Current(); }

// --------------------------------------------------------------------------------
// services

int WindowSystem::MessageBox(Window* owner, const std::string& text, const std::string& caption,
                             Buttons buttons) {
  // An installed hook replaces the native box entirely and is not preceded by painting.
  if (msgbox_) return msgbox_(owner, text, caption, buttons);
  PaintBeforeNative();
  return backend_.MessageBox(owner, text, caption, buttons);
}

void WindowSystem::PaintBeforeNative() {
  // A system dialog runs its own loop, in which nothing of ours is painted: what
  // changed (a menu that closed to run the command) is shown first.
  if (paint_pending_) PaintWindows(nullptr);
}

std::optional<std::string> WindowSystem::ChooseFile(Window* owner, const FileRequest& r) {
  PaintBeforeNative();
  std::optional<std::string> res = backend_.ChooseFile(owner, r);
  // A missing or empty path is treated as a cancelled chooser.
  if (!res || res->empty()) return std::nullopt;
  std::string path = *res;
  std::string ext = r.default_ext;
  // Normalises the extension: "*.png" and ".png" both become "png", and "*.*" becomes "*", then
  // nothing.
  if (ext.rfind("*.", 0) == 0) ext = ext.substr(2);
  if (!ext.empty() && ext[0] == '.') ext = ext.substr(1);
  if (ext == "*") ext.clear();
  if (r.save && !r.pick_folder && !ext.empty()) {
    size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Only a name with no dot at all gets the extension: "report" becomes "report.png", while
    // "report.v2" is left alone.
    if (name.find('.') == std::string::npos) {
      path += "." + ext;
      // The chooser confirmed the name as typed; the name with its extension may
      // exist all the same.
      if (r.overwrite_prompt && FileExists(path) &&
          MessageBox(owner, name + "." + ext + " already exists.\nDo you want to replace it?",
                     r.title, Buttons::kYesNo) != answer::kYes)
        return std::nullopt;
    }
  }
  // When an open chooser was asked for an existing file, the file is checked again, and nothing is
  // returned when stat fails.
  if (!r.save && !r.pick_folder && r.must_exist && !FileExists(path)) return std::nullopt;
  return path;
}

PrintResult WindowSystem::ChoosePrinter(Window* owner) {
  plat::PrintPage page;
  PaintBeforeNative();
  PrintResult r = backend_.ChoosePrinter(owner, page);
  if (r != PrintResult::kDone) return r;
  // A page with no size or no resolution is a failure, and any printer recorded before stays
  // recorded.
  if (page.width <= 0 || page.height <= 0 || page.dpi <= 0) return PrintResult::kFailed;
  printer_ = page;
  has_printer_ = true;
  return r;
}

void WindowSystem::ForgetPrinter() {
  has_printer_ = false;
  printer_ = plat::PrintPage{};
}

PrintResult WindowSystem::PrintOnPrinter(const std::string& job, const PageDrawer& draw) {
  if (!has_printer_) return PrintResult::kFailed;
  PaintBeforeNative();
  return backend_.PrintToPrinter(job, draw);
}

PrintResult WindowSystem::PrintPdf(const std::string& path, const plat::PrintPage& page,
                                   const std::string& job, const PageDrawer& draw) {
  if (page.width <= 0 || page.height <= 0 || page.dpi <= 0 || path.empty())
    return PrintResult::kFailed;
  return backend_.PrintToPdf(path, page, job, draw);
}

bool WindowSystem::OpenWebPage(const std::string& key) { return WebOpener::Open(key); }

}  // namespace plat
