// Fuzz target: WebP pictures as File > Import and a drop read them. What decodes is
// touched pixel by pixel, so that a short image shows up under the sanitizers.
#include <cstddef>
#include <cstdint>

#include "FuzzQuiet.h"
#include "raster/PictureHeader.h"
#include "raster/SImage.h"
#include "raster/WebpReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = fuzz::Quiet();
  (void)ready;
  (void)PictureHeader::Size(data, size);
  SImage img;
  if (WebpReader::Decode(img, data, size) && img.buf) {
    volatile uint32_t sum = 0;
    for (size_t i = 0; i < size_t(img.w) * size_t(img.h); i++) sum = sum + img.buf[i];
  }
  return 0;
}
