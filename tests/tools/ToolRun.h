// Runs one of the command-line tools the build made, in a shell, with what it wrote.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "support/TestSupport.h"

struct ToolRun {
  int code;
  std::string out, err;
};

// tool ("zenka-cli", "zenka-pack") with args, env put before it; its standard output
// and error go through files of d.
inline ToolRun Tool(const TempDir& d, const std::string& tool, const std::string& args, const std::string& env = "") {
  const std::string cmd = env + " " + std::string(ZENKA_BUILD_DIR) + "/bin/" + tool + " " + args + " >" +
                          d.File("out") + " 2>" + d.File("err");
  const int rc = std::system(cmd.c_str());
  return ToolRun{WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, ReadFile(d.File("out")), ReadFile(d.File("err"))};
}
