/*
 * Resolves the shipped, user and font folders from the executable's folder and the environment.
 * ReadPath lets a regular file in the user's folder win over the shipped file of the same name.
 */
#include "frame/DataFiles.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "frame/FileUtil.h"
#include "frame/StBase.h"

#ifndef ZENKA_SHIPPED_RELATIVE
#define ZENKA_SHIPPED_RELATIVE "../share/zenka-logo-designer"
#endif

namespace {

bool IsFolder(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The build's layout: the data folder beside the executable.
bool BuildLayout(const std::string& exe_folder) { return IsFolder(exe_folder + "/data"); }

}  // namespace

std::string DataFiles::ShippedFolderFor(const std::string& exe_folder) {
  // lexically_normal collapses the "bin/.." step without touching the disk; exe_folder "/usr/bin"
  // gives "/usr/share/zenka-logo-designer".
  if (BuildLayout(exe_folder)) return exe_folder + "/data";
  return std::filesystem::path(exe_folder + "/" + ZENKA_SHIPPED_RELATIVE).lexically_normal().string();
}

std::string DataFiles::ShippedFolder() { return ShippedFolderFor(StBase::exe_path); }

std::string DataFiles::UserFolder() {
  // An empty ZENKA_DATA_DIR counts as unset.
  if (const char* d = std::getenv("ZENKA_DATA_DIR"); d && *d) return d;
  return FileUtil::UserFolder("XDG_DATA_HOME", ".local/share");
}

std::string DataFiles::UserPath(const std::string& name) { return UserFolder() + "/" + name; }

std::string DataFiles::ShippedPath(const std::string& name) { return ShippedFolder() + "/" + name; }

std::string DataFiles::ReadPath(const std::string& name) {
  const std::string user = UserPath(name);
  struct stat st;
  // Only a regular file counts; a folder or a missing file there falls back to the shipped path.
  if (stat(user.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return user;
  return ShippedPath(name);
}

std::string DataFiles::FontFolder() {
  if (BuildLayout(StBase::exe_path)) return StBase::exe_path + "/fonts";
  return UserPath("fonts");
}
