#include "raster/LxAlpha.h"

#include <cstdlib>

uint8_t* LxAlpha::Init(int width, int height) {
  Free();
  if (width < 0 || height < 0) return nullptr;
  size_t n = static_cast<size_t>(width) * static_cast<size_t>(height);
  // One byte at least, so that a 0 x 0 mask still has a buffer to hand out.
  buf = static_cast<uint8_t*>(std::calloc(n ? n : 1, 1));
  if (!buf) return nullptr;
  w = width;
  h = height;
  return buf;
}

void LxAlpha::Free() {
  std::free(buf);
  buf = nullptr;
  w = 0;
  h = 0;
}
