// Whole-file reads and atomic file replacement.
//
// A save never damages the file it replaces: the data goes to a temporary file
// beside the target (beside the real file when the target is a symbolic link),
// is flushed to disk, takes the old file's permissions and is renamed over the
// target only when it is complete.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class FileUtil {
 public:
  // Reads a regular file whole; false when it cannot be opened or read.
  static bool ReadWhole(const std::string& path, std::vector<uint8_t>& out);
  static bool WriteAtomic(const std::string& path, const void* data, size_t size);
  // Creates the folder and its parents (mode 0700 for new ones).
  static bool MakeDirs(const std::string& folder);
  // The lower-case last n characters of path (fewer when path is shorter).
  static std::string LowerTail(const std::string& path, size_t n);
  // The parts of a path: the name after the last '/', the folder before it ("" for a
  // bare name), and the name without its extension (a leading dot is no extension).
  static std::string FileName(const std::string& path);
  static std::string Folder(const std::string& path);
  static std::string Stem(const std::string& path);
  // The absolute, canonical form of a path (links and "." and ".." resolved) naming the
  // same file from any working folder: of the path when it exists, else of its folder
  // with the name added; "" stays "".
  static std::string Canonical(const std::string& path);
  // The program's folder ("zenka-logo-designer") in a per-user base folder: the one
  // the variable names (XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_STATE_HOME) when it is an
  // absolute path, else under_home (".config", ".local/share", ".local/state") in the
  // home folder ($HOME, else the user's entry), else in $TMPDIR or /tmp.
  static std::string UserFolder(const char* variable, const char* under_home);
  // Removes the temporary files of saves still in progress. For a process that ends
  // without unwinding (the fatal report, a signal); safe in a signal handler.
  static void RemovePendingTemporaries();
  // From now on SIGTERM, SIGINT and SIGHUP remove those files before the process ends
  // as the signal would end it.
  static void RemoveTemporariesOnSignals();
};

// Streaming form of FileUtil::WriteAtomic for large outputs.
class AtomicFile {
 public:
  AtomicFile() = default;
  ~AtomicFile();  // abandons an uncommitted temporary file
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Creates the temporary file for target; false when that is impossible.
  bool Open(const std::string& target);
  FILE* Stream() const { return fp_; }
  bool Write(const void* data, size_t size);
  // Flushes, syncs and closes the temporary file, which stays until Commit or Abandon;
  // false on any error met since Open.
  bool Finish();
  // Finishes and renames over the target; false (and the target untouched) on any error
  // met since Open.
  bool Commit();
  void Abandon();

 private:
  std::string target_;
  std::string temp_;
  int slot_ = -1;  // the entry of temp_ among the pending temporary files
  FILE* fp_ = nullptr;
  bool failed_ = false;
  bool had_old_ = false;
  unsigned old_mode_ = 0;
};
