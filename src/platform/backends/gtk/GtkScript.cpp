// The GTK backend playing a script: the steps' turns, time, and the answers of the
// choosers and printers (GtkBackend.h).
#include <gtk/gtk.h>

#include "frame/FileUtil.h"
#include "platform/api/PageFile.h"
#include "platform/api/WindowSystem.h"
#include "platform/backends/gtk/GtkBackend.h"
#include "platform/backends/gtk/GtkScript.h"

namespace plat {

namespace {

// The time the window manager has to show the main window before the first step.
constexpr int kShowMs = 5000;

gboolean SetFlag(gpointer p) {
  *static_cast<bool*>(p) = true;
  return G_SOURCE_REMOVE;
}

}  // namespace

// Creating the script on the first call is what switches the backend into playing one; the Wake
// makes a loop that is already waiting look at the new step.
void GtkBackend::Then(std::function<void()> step) {
  if (!script_) script_ = std::make_unique<Script>();
  script_->steps.push_back(std::move(step));
  Wake();
}

// Alternates between draining GLib sources (up to 1000 per pass) and the window system's own
// pending messages until a whole pass does neither; it gives up silently after 10000 passes.
void GtkBackend::Settle() {
  for (int round = 0; round < 10000; round++) {
    bool did = false;
    for (int i = 0; i < 1000 && g_main_context_pending(nullptr); i++) {
      g_main_context_iteration(nullptr, FALSE);
      did = true;
    }
    if (ws_ && ws_->HasPending()) {
      ws_->DispatchPending();
      did = true;
    }
    if (!did) return;
  }
}

void GtkBackend::Advance(int ms) {
  bool done = false;
  // SetFlag returns G_SOURCE_REMOVE, so once it has fired the source is gone and only an unfired
  // timer (when the loop stopped for quitting) may be removed.
  const guint id = g_timeout_add(static_cast<guint>(ms > 0 ? ms : 0), SetFlag, &done);
  while (!done && !(ws_ && ws_->Quitting())) g_main_context_iteration(nullptr, TRUE);
  if (!done) g_source_remove(id);
  Settle();
}

void GtkBackend::SetFailureHandler(FailureHandler f) {
  if (!script_) script_ = std::make_unique<Script>();
  script_->fail = std::move(f);
}

void GtkBackend::AnswerFileChooser(std::optional<std::string> path) {
  if (!script_) script_ = std::make_unique<Script>();
  script_->files.push_back(std::move(path));
}

void GtkBackend::AnswerPrinter(std::optional<PrintPage> page) {
  if (!script_) script_ = std::make_unique<Script>();
  script_->printers.push_back(std::move(page));
}

void GtkBackend::SetPrintOutput(const std::string& path) {
  if (!script_) script_ = std::make_unique<Script>();
  script_->print_output = path;
}

// Reads the root window back as it is on the display.
bool GtkBackend::Screenshot(const std::string& path) {
  Settle();
  // What was drawn reaches the display before it is read back.
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  gdk_window_process_all_updates();
  G_GNUC_END_IGNORE_DEPRECATIONS
  GdkDisplay* disp = gdk_display_get_default();
  if (!disp) return false;
  // The sync makes the server finish the drawing requests sent so far before the pixels are read.
  gdk_display_sync(disp);
  GdkWindow* root = gdk_get_default_root_window();
  GdkPixbuf* pb = gdk_pixbuf_get_from_window(root, 0, 0, gdk_window_get_width(root), gdk_window_get_height(root));
  if (!pb) return false;
  const bool ok = gdk_pixbuf_save(pb, path.c_str(), "png", nullptr, nullptr) != FALSE;
  g_object_unref(pb);
  return ok;
}

// Returns false, so the loop waits normally, while there is no script or it has neither started
// nor any step queued; once started, an empty queue is a failure, not a wait.
bool GtkBackend::ScriptTurn() {
  if (!script_ || (script_->steps.empty() && !script_->started)) return false;
  if (!script_->started) {
    // The window manager shows and sizes the main window in its own time; the script
    // starts on the window as the user would first see it.
    script_->started = true;
    bool late = false;
    // Waits until the main window is shown as asked or kShowMs (5000 ms) have passed, whichever
    // comes first; this happens once per script.
    const guint id = g_timeout_add(kShowMs, SetFlag, &late);
    while (!late && !MainSettled()) g_main_context_iteration(nullptr, TRUE);
    if (!late) g_source_remove(id);
  }
  Settle();
  // A program that is quitting counts as a turn taken, so no step runs and no failure is reported.
  if (ws_ && ws_->Quitting()) return true;
  if (script_->steps.empty()) {
    script_->Fail("a loop waits for input and the script has no further step");
    return true;
  }
  std::function<void()> step = std::move(script_->steps.front());
  script_->steps.pop_front();
  step();
  return true;
}

bool GtkBackend::ScriptedFile(const FileRequest& r, std::optional<std::string>& out) {
  if (!script_) return false;
  if (script_->files.empty()) {
    script_->Fail("a file chooser \"" + r.title + "\" opened that the script did not expect");
    out = std::nullopt;
    return true;
  }
  // A nullopt answer is handed on as is and stands for a cancelled chooser.
  out = std::move(script_->files.front());
  script_->files.pop_front();
  return true;
}

bool GtkBackend::ScriptedPrinter(PrintPage& page, PrintResult& out) {
  if (!script_) return false;
  // Set before any check, so both an unexpected choice and a nullopt answer come back as
  // cancelled.
  out = PrintResult::kCancelled;
  if (script_->printers.empty()) {
    script_->Fail("a printer choice opened that the script did not expect");
    return true;
  }
  const std::optional<PrintPage> a = std::move(script_->printers.front());
  script_->printers.pop_front();
  if (!a) return true;
  page = *a;
  // Remembered so that ScriptedPrint draws on the page of this choice.
  script_->printer = *a;
  out = PrintResult::kDone;
  return true;
}

bool GtkBackend::ScriptedPrint(const PageDrawer& draw, PrintResult& out) {
  if (!script_) return false;
  // Printing before any printer was chosen fails rather than drawing on no page.
  if (!script_->printer) {
    out = PrintResult::kFailed;
    return true;
  }
  SImage page;
  const std::string& path = script_->print_output;
  // The file is PDF when the output path's tail, lowered, is ".pdf", else PNG; the rendered image
  // in page is not kept.
  out = PageFile::Render(*script_->printer, draw, path, FileUtil::LowerTail(path, 4) == ".pdf", page);
  return true;
}

}  // namespace plat
