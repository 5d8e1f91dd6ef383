// PNG data in memory, as the resource package hands it to the decoder.
#include <zlib.h>

#include <cstddef>
#include <cstdint>

#include "FuzzQuiet.h"
#include "raster/SImage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = fuzz::Quiet();  // once every global of the program exists
  (void)ready;
  static const uint8_t kEmpty = 0;
  SImage img;
  if (img.LoadPng(size ? data : &kEmpty, size) && img.buf) {
    // Touch every pixel so that a short image shows up under the sanitizers.
    volatile uint32_t sum = 0;
    for (size_t i = 0; i < size_t(img.w) * size_t(img.h); i++) sum = sum + img.buf[i];
  }
  return 0;
}

// Under libFuzzer: mutate, then put right the checksum of every chunk, so that
// mutations reach the chunk readers instead of stopping at the CRC check.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t max_size) __attribute__((weak));

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t max_size, unsigned int) {
  if (!LLVMFuzzerMutate) return size;
  size = LLVMFuzzerMutate(data, size, max_size);
  size_t p = 8;  // after the signature
  while (p + 12 <= size) {
    size_t len = size_t(data[p]) << 24 | size_t(data[p + 1]) << 16 | size_t(data[p + 2]) << 8 | data[p + 3];
    if (len > size - p - 12) break;
    uint32_t crc = uint32_t(crc32(0, data + p + 4, uInt(len + 4)));
    uint8_t* c = data + p + 8 + len;
    c[0] = uint8_t(crc >> 24);
    c[1] = uint8_t(crc >> 16);
    c[2] = uint8_t(crc >> 8);
    c[3] = uint8_t(crc);
    p += len + 12;
  }
  return size;
}
