/*
 * Keeps one pair of files per process in the folder, named from the prefix and pid: the saved
 * project and a one-line companion holding its project path. Write stores the companion first,
 * each file through FileUtil::WriteAtomic; Remove and Discard delete a pair. FindRecoverable picks
 * the newest pair saved later than its project, among pairs whose process is neither this one nor
 * alive. MoveAside renames a pair out of the pattern the scan matches.
 */
#include "app/Autosave.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "frame/FileUtil.h"
#include "frame/Settings.h"
#include "scene/LxScene.h"

namespace {

constexpr const char* kPrefix = "autosave-";

bool ModTime(const std::string& path, struct timespec& t) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return false;
  t = st.st_mtim;
  return true;
}

bool Newer(const struct timespec& a, const struct timespec& b) {
  return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

// Signal 0 only probes; EPERM means the process exists but belongs to another user, so it still
// counts as running.
bool Running(int pid) { return pid > 0 && (kill(pid, 0) == 0 || errno == EPERM); }

}  // namespace

Autosave::Autosave(std::string folder, int pid)
    : folder_(folder.empty() ? DefaultFolder() : std::move(folder)), pid_(pid > 0 ? pid : getpid()) {}

std::string Autosave::DefaultFolder() {
  return FileUtil::UserFolder("XDG_STATE_HOME", ".local/state") + "/autosave";
}

int Autosave::IntervalMinutes() {
  const int m = Settings::GetInt("Autosave", "minutes", kDefaultMinutes);
  // A negative setting is clamped to 0, which the header treats as autosave off.
  return m < 0 ? 0 : m;
}

std::string Autosave::FilePath() const { return folder_ + "/" + kPrefix + std::to_string(pid_) + ".zenka"; }
std::string Autosave::PathFile() const { return folder_ + "/" + kPrefix + std::to_string(pid_) + ".path"; }

bool Autosave::Write(LxScene& scene, const std::string& project_path) {
  std::vector<uint8_t> bytes;
  if (!scene.SaveBytes(bytes)) return false;
  if (!FileUtil::MakeDirs(folder_)) return false;
  // The path first: a project file without its companion would be recovered as an
  // unsaved project.
  // Absolute: recovery may start from another working folder.
  const std::string line = FileUtil::Canonical(project_path) + "\n";
  return FileUtil::WriteAtomic(PathFile(), line.data(), line.size()) &&
         FileUtil::WriteAtomic(FilePath(), bytes.data(), bytes.size());
}

void Autosave::Remove() {
  std::remove(FilePath().c_str());
  std::remove(PathFile().c_str());
}

bool Autosave::Exists() const {
  struct timespec t {};
  return ModTime(FilePath(), t);
}

std::optional<Autosave::Found> Autosave::FindRecoverable() const {
  DIR* dir = opendir(folder_.c_str());
  if (!dir) return std::nullopt;
  std::optional<Found> best;
  struct timespec best_time {};
  while (dirent* e = readdir(dir)) {
    const std::string name = e->d_name;
    const std::string tail = ".zenka";
    // The length check needs at least one character between the 9-character prefix and the tail:
    // autosave-42.zenka passes, autosave-.zenka does not.
    if (name.rfind(kPrefix, 0) != 0 || name.size() <= tail.size() + 9 ||
        name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
      continue;
    const std::string digits = name.substr(9, name.size() - 9 - tail.size());
    // At most nine digits keep atoi inside int range, since 999999999 fits.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) continue;
    const int pid = std::atoi(digits.c_str());
    // The pairs of this process and of live processes are skipped, so another running instance's
    // autosave is never offered.
    if (pid == pid_ || Running(pid)) continue;
    Found f;
    f.file = folder_ + "/" + name;
    f.path_file = folder_ + "/" + kPrefix + digits + ".path";
    std::vector<uint8_t> line;
    if (FileUtil::ReadWhole(f.path_file, line)) {
      f.project.assign(line.begin(), line.end());
      while (!f.project.empty() && (f.project.back() == '\n' || f.project.back() == '\r')) f.project.pop_back();
    }
    struct timespec saved {}, project {};
    // A project file that vanished between listing and stat is skipped.
    if (!ModTime(f.file, saved)) continue;
    // Work already saved in its project is nothing to recover.
    if (!f.project.empty() && ModTime(f.project, project) && !Newer(saved, project)) continue;
    // Ties keep the first pair met, since Newer is strict.
    if (!best || Newer(saved, best_time)) {
      best = f;
      best_time = saved;
    }
  }
  closedir(dir);
  return best;
}

void Autosave::Discard(const Found& f) {
  std::remove(f.file.c_str());
  std::remove(f.path_file.c_str());
}

std::string Autosave::MoveAside(const Found& f) const {
  // Both renamed files share this count of seconds, so they stay matched, e.g.
  // damaged-<seconds>-autosave-42.zenka.
  const std::string stamp = std::to_string(static_cast<long long>(std::time(nullptr)));
  auto aside = [&](const std::string& path) {
    const std::string to = FileUtil::Folder(path) + "/damaged-" + stamp + "-" + FileUtil::FileName(path);
    std::rename(path.c_str(), to.c_str());
    return to;
  };
  const std::string moved = aside(f.file);
  aside(f.path_file);
  return moved;
}
