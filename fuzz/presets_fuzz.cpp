// Fuzzes the gradient presets reader: first byte even, the rest is a whole gset.dat;
// odd, it is the unpacked archive, read directly. What loads is written again.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzQuiet.h"
#include "library/GradPresets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool once = fuzz::Quiet();
  (void)once;
  if (size == 0) return 0;
  GradPresets presets;
  const bool ok =
      (data[0] & 1) ? presets.LoadArchive(data + 1, size - 1) : presets.LoadBytes(data + 1, size - 1);
  if (!ok) return 0;
  std::vector<uint8_t> out;
  (void)presets.Pack(out);
  return 0;
}
