/*
 * Holds one drop handler and one recent-files store per process in function-local statics. Drop
 * passes files to the handler. The recent list goes to the store's functions, or to the "Recent"
 * settings keys when a function is missing.
 */
#include "platform/api/DesktopFiles.h"

#include <algorithm>

#include "frame/Settings.h"
#include "platform/api/WindowSystem.h"

namespace plat {

namespace {

DesktopFiles::DropHandler& Handler() {
  static DesktopFiles::DropHandler handler;
  return handler;
}

DesktopFiles::RecentStore& Store() {
  static DesktopFiles::RecentStore store;
  return store;
}

std::vector<std::string> SettingsList(size_t max) {
  std::vector<std::string> list;
  // Empty keys are skipped and do not count toward max; reading stops after kKept keys.
  for (int i = 0; i < DesktopFiles::kKept && list.size() < max; i++) {
    const std::string path = Settings::GetString("Recent", "File" + std::to_string(i), "");
    if (!path.empty()) list.push_back(path);
  }
  return list;
}

}  // namespace

void DesktopFiles::SetDropHandler(DropHandler h) { Handler() = std::move(h); }

bool DesktopFiles::Drop(IPoint desktop, const std::vector<std::string>& paths) {
  WindowSystem* ws = WindowSystem::Get();
  if (!Handler() || paths.empty() || !ws || ws->ModalDepth() > 0) return false;
  // A copy: the handler may open dialogs whose loops could replace it.
  const DropHandler handler = Handler();
  handler(desktop, paths);
  return true;
}

void DesktopFiles::SetRecentStore(RecentStore store) { Store() = std::move(store); }

void DesktopFiles::NoteRecent(const std::string& path) {
  if (path.empty()) return;
  if (Store().note) {
    Store().note(path);
    return;
  }
  // An existing entry is removed before the insert, so a path appears once. The eleventh entry
  // falls off, since only kKept keys are written.
  std::vector<std::string> list = SettingsList(kKept);
  std::erase(list, path);
  list.insert(list.begin(), path);
  Settings::Batch batch;
  // Keys past the list's end are written empty so older entries disappear.
  for (int i = 0; i < kKept; i++)
    (void)Settings::WriteString("Recent", "File" + std::to_string(i), i < int(list.size()) ? list[size_t(i)] : "");
}

std::vector<std::string> DesktopFiles::RecentFiles(size_t max) {
  // Each function is checked on its own: a store with note but no list still lists from the
  // settings.
  return Store().list ? Store().list(max) : SettingsList(max);
}

}  // namespace plat
