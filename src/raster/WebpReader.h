// WebpReader: WebP pictures (lossy, lossless, with or without alpha; the first frame of
// an animation is not read) decoded into an image buffer with libwebp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "frame/Types.h"

class SImage;

class WebpReader {
 public:
  // The picture's size from its first bytes (the RIFF header and the first chunk);
  // nullopt when they are not a WebP picture's.
  static std::optional<IPoint> Size(const uint8_t* data, size_t size);
  // Decodes the picture into img (premultiplied). false for data that is no WebP
  // picture, does not decode, or has more than SImage::kMaxPixels pixels.
  [[nodiscard]] static bool Decode(SImage& img, const uint8_t* data, size_t size);
};
