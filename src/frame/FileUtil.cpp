/*
 * Implements whole-file reads, path helpers and the temporary-file protocol of atomic saves.
 * AtomicFile::Open creates a temporary beside the real target and registers it in a fixed table of
 * pending paths. Write, Finish and Commit fill, sync and rename it, while Abandon or the
 * destructor delete it. Commit, Abandon and a failed Open drop the table entry.
 * RemovePendingTemporaries walks the table when the process ends without unwinding, from the fatal
 * report or a signal handler.
 */
#include "frame/FileUtil.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {

// The path a save must really replace: symbolic links are followed, so that the
// link stays a link and its target receives the data.
std::string RealTarget(const std::string& path) {
  std::string p = path;
  // At most 40 links are followed, so a loop of links ends; a relative link is resolved against
  // the folder of the link itself.
  for (int depth = 0; depth < 40; depth++) {
    struct stat st;
    if (lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
    std::vector<char> buf(PATH_MAX);
    ssize_t n = readlink(p.c_str(), buf.data(), buf.size() - 1);
    // An unreadable or empty link leaves p as the path to replace.
    if (n <= 0) return p;
    std::string link(buf.data(), static_cast<size_t>(n));
    if (link[0] == '/') {
      p = link;
    } else {
      auto slash = p.rfind('/');
      p = (slash == std::string::npos ? std::string() : p.substr(0, slash + 1)) + link;
    }
  }
  return p;
}

// The temporary files of saves in progress, as plain bytes that a signal handler may
// read: a slot is in use while its first byte is not 0.
constexpr int kPendingSlots = 16;
char g_pending[kPendingSlots][PATH_MAX];

int AddPending(const std::string& path) {
  if (path.size() >= PATH_MAX) return -1;
  for (int i = 0; i < kPendingSlots; i++)
    if (g_pending[i][0] == 0) {
      // The first byte is written last, so a signal handler never sees a slot in use whose path is
      // still half copied.
      std::memcpy(g_pending[i] + 1, path.c_str() + 1, path.size());  // the terminator too
      g_pending[i][0] = path[0];  // the slot counts once the path is whole
      return i;
    }
  return -1;
}

void DropPending(int slot) {
  if (slot >= 0 && slot < kPendingSlots) g_pending[slot][0] = 0;
}

// After removing the temporaries, the default action is restored and the signal raised again, so
// the process ends with that signal's usual status.
void EndOnSignal(int sig) {
  FileUtil::RemovePendingTemporaries();
  signal(sig, SIG_DFL);
  raise(sig);
}

unsigned CurrentUmask() {
  // umask can only be read by setting it, so it is set to 0 and put back at once.
  mode_t m = umask(0);
  umask(m);
  return m;
}

}  // namespace

bool FileUtil::ReadWhole(const std::string& path, std::vector<uint8_t>& out) {
  out.clear();
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return false;
  }
  std::vector<uint8_t> data;
  // The size only reserves room; reading goes on to end of file, and a read interrupted by a
  // signal is retried.
  if (st.st_size > 0) data.reserve(static_cast<size_t>(st.st_size));
  uint8_t buf[65536];
  for (;;) {
    ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      close(fd);
      return false;
    }
    if (n == 0) break;
    data.insert(data.end(), buf, buf + n);
  }
  close(fd);
  out.swap(data);
  return true;
}

bool FileUtil::WriteAtomic(const std::string& path, const void* data, size_t size) {
  AtomicFile f;
  if (!f.Open(path)) return false;
  f.Write(data, size);
  return f.Commit();
}

bool FileUtil::MakeDirs(const std::string& folder) {
  if (folder.empty()) return false;
  std::string cur;
  size_t i = 0;
  // Each prefix up to a '/' is made in turn: "/a/b" gives "", "/a", then "/a/b", and the empty one
  // is skipped. EEXIST is let pass when the folder appeared between stat and mkdir; an existing
  // non-folder fails.
  while (i <= folder.size()) {
    size_t slash = folder.find('/', i);
    if (slash == std::string::npos) slash = folder.size();
    cur = folder.substr(0, slash);
    if (!cur.empty()) {
      struct stat st;
      if (stat(cur.c_str(), &st) != 0) {
        if (mkdir(cur.c_str(), 0700) != 0 && errno != EEXIST) return false;
      } else if (!S_ISDIR(st.st_mode)) {
        return false;
      }
    }
    i = slash + 1;
  }
  return true;
}

std::string FileUtil::LowerTail(const std::string& path, size_t n) {
  // For example, "Logo.PNG" with n 4 gives ".png".
  std::string t = path.size() > n ? path.substr(path.size() - n) : path;
  for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return t;
}

std::string FileUtil::FileName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FileUtil::Folder(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string FileUtil::Stem(const std::string& path) {
  std::string name = FileName(path);
  const size_t dot = name.find_last_of('.');
  // dot > 0 keeps ".bashrc" whole.
  if (dot != std::string::npos && dot > 0) name.resize(dot);
  return name;
}

std::string FileUtil::Canonical(const std::string& path) {
  if (path.empty()) return path;
  auto resolve = [](const std::string& p) -> std::string {
    char* r = realpath(p.c_str(), nullptr);
    if (!r) return std::string();
    std::string out = r;
    std::free(r);
    return out;
  };
  if (std::string whole = resolve(path); !whole.empty()) return whole;
  // For "/x" the folder part is empty, so "/" is resolved instead; a missing "/a/x" resolves "/a"
  // and appends "x".
  const std::string folder = Folder(path).empty() && path[0] == '/' ? "/" : Folder(path);
  std::string base = resolve(folder.empty() ? "." : folder);
  if (base.empty()) {
    // Nothing of it exists: at least absolute.
    if (path[0] == '/') return path;
    char cwd[PATH_MAX];
    return getcwd(cwd, sizeof cwd) ? std::string(cwd) + "/" + path : path;
  }
  return (base == "/" ? base : base + "/") + FileName(path);
}

std::string FileUtil::UserFolder(const char* variable, const char* under_home) {
  constexpr const char* kProgram = "/zenka-logo-designer";
  // A variable holding a relative path is ignored like an unset one.
  if (const char* x = std::getenv(variable); x && *x == '/') return x + std::string(kProgram);
  std::string base;
  if (const char* home = std::getenv("HOME"); home && *home == '/') {
    base = home;
  } else if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir == '/') {
    base = pw->pw_dir;
  } else {
    const char* tmp = std::getenv("TMPDIR");
    base = tmp && *tmp == '/' ? tmp : "/tmp";
  }
  return base + "/" + under_home + kProgram;
}

AtomicFile::~AtomicFile() { Abandon(); }

bool AtomicFile::Open(const std::string& target) {
  Abandon();
  failed_ = false;
  target_ = RealTarget(target);
  struct stat st;
  had_old_ = stat(target_.c_str(), &st) == 0;
  if (had_old_ && !S_ISREG(st.st_mode)) return false;
  // A new file gets 0666 less the umask, as creating it normally would, because mkstemps makes the
  // temporary with owner-only permissions.
  old_mode_ = had_old_ ? (st.st_mode & 07777) : (0666 & ~CurrentUmask());
  // Beside the target, named after it; when that name would pass the file system's
  // limit on a name (a long target name), a short one.
  constexpr const char* kSuffix = ".XXXXXX.tmp";
  const std::string folder = FileUtil::Folder(target_);
  long name_max = pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
  if (name_max <= 0) name_max = NAME_MAX;
  std::string tmpl = target_ + kSuffix;
  // The temporary stays in the target's folder so that rename replaces the file within one file
  // system. A bare target name keeps the short name relative to the working folder.
  if (FileUtil::FileName(target_).size() + std::strlen(kSuffix) > static_cast<size_t>(name_max))
    tmpl = (folder.empty() && target_[0] != '/' ? std::string() : folder + "/") + ".zenka" + kSuffix;
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back(0);
  // The suffix length 4 keeps ".tmp" after the six replaced X characters.
  int fd = mkstemps(name.data(), 4);
  if (fd < 0) return false;
  temp_ = name.data();
  // A full table gives slot -1: the file is still used but is not removed when the process ends
  // abnormally.
  slot_ = AddPending(temp_);
  fp_ = fdopen(fd, "wb");
  if (!fp_) {
    close(fd);
    unlink(temp_.c_str());
    DropPending(slot_);
    slot_ = -1;
    temp_.clear();
    return false;
  }
  return true;
}

bool AtomicFile::Write(const void* data, size_t size) {
  if (!fp_ || failed_) return false;
  if (size && std::fwrite(data, 1, size, fp_) != size) failed_ = true;
  return !failed_;
}

bool AtomicFile::Finish() {
  // Without a stream, Finish has already run or Open failed: the earlier outcome is returned.
  if (!fp_) return !failed_ && !temp_.empty();
  bool ok = !failed_ && std::fflush(fp_) == 0 && !std::ferror(fp_);
  int fd = fileno(fp_);
  // Copying the old permissions must succeed when a file is replaced; for a new file a failure is
  // let pass.
  if (ok) ok = fchmod(fd, old_mode_) == 0 || !had_old_;
  if (ok) ok = fsync(fd) == 0;
  // The stream is closed even after an error, and a failed close also fails the save.
  ok = (std::fclose(fp_) == 0) && ok;
  fp_ = nullptr;
  if (!ok) failed_ = true;
  return ok;
}

bool AtomicFile::Commit() {
  if (temp_.empty()) return false;
  bool ok = Finish();
  // rename replaces the target in one step, so readers see the old file or the new one; on any
  // failure only the temporary is removed.
  if (ok) ok = rename(temp_.c_str(), target_.c_str()) == 0;
  if (!ok) unlink(temp_.c_str());
  DropPending(slot_);
  slot_ = -1;
  temp_.clear();
  return ok;
}

void FileUtil::RemovePendingTemporaries() {
  // Uses only unlink and byte stores on the fixed table, with no allocation.
  for (int i = 0; i < kPendingSlots; i++)
    if (g_pending[i][0] != 0) {
      unlink(g_pending[i]);
      g_pending[i][0] = 0;
    }
}

void FileUtil::RemoveTemporariesOnSignals() {
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) signal(sig, EndOnSignal);
}

void AtomicFile::Abandon() {
  if (fp_) {
    std::fclose(fp_);
    fp_ = nullptr;
  }
  if (!temp_.empty()) {
    unlink(temp_.c_str());
    DropPending(slot_);
    slot_ = -1;
    temp_.clear();
  }
}
