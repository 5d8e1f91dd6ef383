/*
 * Wraps a rectangle of an SImage as a pixman image over the same pixels, stepping a whole image
 * row per line.
 */
#include "raster/PixmanView.h"

#include <cstddef>

#include "raster/SImage.h"

namespace raster {

pixman_image_t* PixmanView(const SImage& img, int x, int y, int w, int h) {
  if (!img.buf || x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > img.w || y + h > img.h) return nullptr;
  uint32_t* first = img.buf + size_t(y) * size_t(img.w) + size_t(x);
  return pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, first, img.w * 4);
}

}  // namespace raster
