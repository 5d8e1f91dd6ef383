// Fuzzes the picture-block reader of the bitmap store.
#include <cstddef>
#include <cstdint>

#include "frame/Archive.h"
#include "frame/CallTrace.h"
#include "raster/BitmapMan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool once = [] {
    FatalReport::SetPresenter([](const std::string&) { return ReportAnswer::Retry; });
    return true;
  }();
  (void)once;
  BitmapMan store;
  ArchiveIn ar(data, size);
  try {
    store.Read(ar);
  } catch (const ArchiveError&) {
  }
  for (size_t i = 0; i < store.Count(); i++) {
    float q = 0.3f;
    store.GetBitmap(store.Entry(i)->id, &q);
  }
  return 0;
}
