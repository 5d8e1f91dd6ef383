/*
 * Builds a page address from the configured prefix, which IsSafePrefix must accept, and the
 * percent-encoded key. The address and xdg-open go to the installed launcher or to SpawnDetached.
 * When nothing starts, the user gets a message naming the site.
 */
#include "frame/WebOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <thread>
#include <utility>

#include "frame/Settings.h"
#include "frame/UserMessage.h"

extern char** environ;

namespace {

WebOpener::Launcher& TheLauncher() {
  static WebOpener::Launcher l;
  return l;
}

bool IsSafePrefix(const std::string& p) {
  if (p.rfind("https://", 0) != 0 || p.size() <= 8) return false;
  for (unsigned char c : p)
    if (c <= 0x20 || c >= 0x7F || c == '"' || c == '<' || c == '>' || c == '\\') return false;
  return true;
}

// Page keys are the program's own words; anything outside the unreserved set is
// percent-encoded all the same.
std::string EncodeKey(const std::string& key) {
  static const char* hex = "0123456789ABCDEF";
  std::string r;
  for (unsigned char c : key) {
    // Letters, digits and - _ . ~ are kept as they are; a space, for example, becomes %20.
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      r += static_cast<char>(c);
    } else {
      r += '%';
      r += hex[c >> 4];
      r += hex[c & 15];
    }
  }
  return r;
}

}  // namespace

std::string WebOpener::Address(const std::string& key) {
  std::string prefix = Settings::GetString("web", "prefix", kDefaultPrefix);
  if (!IsSafePrefix(prefix)) prefix = kDefaultPrefix;
  return prefix + EncodeKey(key);
}

bool WebOpener::Open(const std::string& key) {
  std::vector<std::string> argv = {"xdg-open", Address(key)};
  bool ok = TheLauncher() ? TheLauncher()(argv) : SpawnDetached(argv);
  if (!ok) UserMessage::Show(std::string("Please visit ") + kSiteName + " website");
  return ok;
}

WebOpener::Launcher WebOpener::SetLauncher(Launcher l) {
  std::swap(l, TheLauncher());
  return l;
}

bool WebOpener::SpawnDetached(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  std::vector<char*> args;
  // posix_spawnp takes a char* array that ends in nullptr. The strings live in argv until the call
  // returns.
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid;
  // Success means only that xdg-open started; its exit status is never checked.
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
  // The opener hands the address to the browser and exits; reap it without blocking
  // the user interface.
  std::thread([pid] {
    int status;
    // waitpid is repeated after EINTR so that the finished child is reaped rather than left
    // behind.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}
