// Opens a page of the program's web site in the user's browser.
//
// The address is the site prefix followed by the page key ("help", "home",
// "suggest_d", "webp"). The prefix comes from setting "web"/"prefix" and must be an
// https address; anything else falls back to the built-in one. The browser is started
// through xdg-open with an argument vector, never through a shell.
#pragma once

#include <functional>
#include <string>
#include <vector>

class WebOpener {
 public:
  static constexpr const char* kDefaultPrefix = "https://www.zenka-logo-designer.com/";
  static constexpr const char* kSiteName = "www.zenka-logo-designer.com";

  // The address for a page key.
  static std::string Address(const std::string& key);
  // Opens the page; on failure shows "Please visit <site> website". Returns success.
  static bool Open(const std::string& key);

  // How a program is started: argv[0] is looked up on PATH. Returns whether it
  // started. Tests replace it.
  using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
  static Launcher SetLauncher(Launcher l);
  static bool SpawnDetached(const std::vector<std::string>& argv);
};
