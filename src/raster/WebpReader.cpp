/*
 * Reads WebP pictures with libwebp. Size takes the dimensions from the header. Decode checks them
 * against the pixel limit, allocates the image, decodes straight into its buffer and then
 * premultiplies it.
 */
#include "raster/WebpReader.h"

#include <webp/decode.h>

#include "raster/PixelKernels.h"
#include "raster/SImage.h"

std::optional<IPoint> WebpReader::Size(const uint8_t* data, size_t size) {
  if (size < 12 || !data) return std::nullopt;
  int w = 0, h = 0;
  if (!WebPGetInfo(data, size, &w, &h) || w <= 0 || h <= 0) return std::nullopt;
  return IPoint{w, h};
}

bool WebpReader::Decode(SImage& img, const uint8_t* data, size_t size) {
  const std::optional<IPoint> dims = Size(data, size);
  if (!dims || int64_t(dims->x) * dims->y >= SImage::kMaxPixels) return false;
  if (!img.Create(dims->x, dims->y, 0)) return false;
  // The buffer's bytes are blue, green, red, alpha: libwebp's BGRA order.
  const size_t stride = size_t(img.w) * 4;
  if (!WebPDecodeBGRAInto(data, size, reinterpret_cast<uint8_t*>(img.buf), stride * size_t(img.h), int(stride))) {
    // On a failed decode the half-filled buffer is freed, so img holds no picture.
    img.Free();
    return false;
  }
  raster::kernels::Premultiply(img.buf, size_t(img.w) * size_t(img.h));
  return true;
}
