// Fuzzes the picture-block reader of the bitmap store.
#include <cstddef>
#include <cstdint>

#include "FuzzQuiet.h"
#include "frame/Archive.h"
#include "raster/BitmapMan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool once = fuzz::Quiet();
  (void)once;
  BitmapMan store;
  ArchiveIn ar(data, size);
  try {
    (void)store.Read(ar);  // what was read before a failure stays and is drawn below
  } catch (const ArchiveError&) {
  }
  for (size_t i = 0; i < store.Count(); i++) {
    float q = 0.3f;
    store.GetBitmap(store.Entry(i)->id, &q);
  }
  return 0;
}
