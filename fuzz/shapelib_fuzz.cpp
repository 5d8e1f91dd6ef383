// Fuzzes the shape library reader: first byte even, the rest is a whole out7.dat;
// odd, it is the unpacked archive, read directly.
#include <cstddef>
#include <cstdint>

#include "FuzzQuiet.h"
#include "fonts/FtLib.h"
#include "library/ShapeLib.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool once = fuzz::Quiet() && FtLib::EnsureLibrary();
  (void)once;
  if (size == 0) return 0;
  ShapeLib lib;
  const bool ok = (data[0] & 1) ? lib.ReadArchive(data + 1, size - 1) : lib.ReadBytes(data + 1, size - 1);
  if (!ok) return 0;
  for (int c = 0; c < lib.CountCats(); c++)
    for (int n = 0; n < lib.CountShapes(c); n++) lib.GetShape(c, n)->GetSelRect();
  return 0;
}
