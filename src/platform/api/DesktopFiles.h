// DesktopFiles: the program's files as the desktop shares them: files dropped on the
// main window, and the list of recently used files.
//
// Drops: the backend hands what was dropped to Drop (the GTK backend from its drop
// target, scripts from their "drop" step); the program's main window takes them
// through the handler it installs.
//
// Recent files: a store keeps the list. The default one keeps the last ten in the
// settings (section "Recent", keys "File0", newest, to "File9"); the GTK backend
// installs the desktop's list (GtkRecentManager), which other programs share.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "frame/Types.h"

namespace plat {

class DesktopFiles {
 public:
  using DropHandler = std::function<void(IPoint desktop, const std::vector<std::string>& paths)>;
  // Installs who takes drops (null: nobody).
  static void SetDropHandler(DropHandler h);
  // Files dropped on the main window at a desktop point. False (nothing done) when
  // nobody takes drops, nothing was dropped or a modal dialog runs.
  static bool Drop(IPoint desktop, const std::vector<std::string>& paths);

  struct RecentStore {
    std::function<void(const std::string& path)> note;
    std::function<std::vector<std::string>(size_t max)> list;
  };
  static constexpr int kKept = 10;
  // Installs the store of the recent list (a store without functions: the settings).
  static void SetRecentStore(RecentStore store);
  // Notes a file the user opened or saved.
  static void NoteRecent(const std::string& path);
  // The recent files, newest first, at most max (the desktop's list holds other
  // programs' files too).
  static std::vector<std::string> RecentFiles(size_t max);
};

}  // namespace plat
