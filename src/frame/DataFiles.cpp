#include "frame/DataFiles.h"

#include <sys/stat.h>

#include <cstdlib>

#include "frame/StBase.h"

std::string DataFiles::UserFolder() {
  if (const char* d = std::getenv("ZENKA_DATA_DIR"); d && *d) return d;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/zenka-logo-designer";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/zenka-logo-designer";
}

std::string DataFiles::UserPath(const std::string& name) { return UserFolder() + "/" + name; }

std::string DataFiles::ShippedPath(const std::string& name) { return StBase::exe_path + "/data/" + name; }

std::string DataFiles::ReadPath(const std::string& name) {
  const std::string user = UserPath(name);
  struct stat st;
  if (stat(user.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return user;
  return ShippedPath(name);
}
