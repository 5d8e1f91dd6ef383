// JPEG data, decoded from memory as LoadJpeg does after reading the file.
#include <cstddef>
#include <cstdint>

#include "FuzzQuiet.h"
#include "raster/SImage.h"

namespace {
// Smaller limits than the program's, so that one input stays fast and small; the
// checks they exercise are the same.
constexpr int64_t kFuzzMaxPixels = int64_t(1) << 22;
constexpr long kFuzzMaxMemory = 256L << 20;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = fuzz::Quiet();  // once every global of the program exists
  (void)ready;
  SImage img;
  if (raster::DecodeJpeg(img, data, size, kFuzzMaxPixels, kFuzzMaxMemory) && img.buf) {
    volatile uint32_t sum = 0;
    for (size_t i = 0; i < size_t(img.w) * size_t(img.h); i++) sum = sum + img.buf[i];
  }
  return 0;
}
