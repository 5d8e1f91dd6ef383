// Fuzzes the style library reader: first byte even, the rest is a whole style.dat;
// odd, it is the unpacked archive, read directly. What loads is saved again and its
// grid cells are made.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzQuiet.h"
#include "fonts/FtLib.h"
#include "library/LxStyleLib.h"
#include "scene/LxShape.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool once = fuzz::Quiet() && FtLib::EnsureLibrary();
  (void)once;
  if (size == 0) return 0;
  LxStyleLib lib;
  const bool ok = (data[0] & 1) ? lib.LoadArchive(data + 1, size - 1) : lib.LoadBytes(data + 1, size - 1);
  if (!ok) return 0;
  std::vector<uint8_t> out;
  (void)lib.Pack(out);
  for (int s = 1; s < static_cast<int>(lib.objs.size()) && s < 8; s++) lib.GetVariant(s, 0, 1, 3, 3, nullptr);
  return 0;
}
