// The script driver's reader: any text either parses into steps that name their lines
// and carry what each verb needs, or is refused with a message naming a line.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/ScriptDriver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<ScriptDriver::Step> steps;
  std::string error;
  if (!ScriptDriver::ParseText(text, "", steps, error)) {
    if (error.rfind("script:", 0) != 0) std::abort();
    return 0;
  }
  int last = 0;
  for (const ScriptDriver::Step& s : steps) {
    if (s.line <= last || s.verb.empty()) std::abort();
    last = s.line;
    if (s.verb == "key") {
      int code;
      unsigned mods;
      if (s.args.size() != 1 || !ScriptDriver::ParseKey(s.args[0], code, mods)) std::abort();
    }
  }
  return 0;
}
