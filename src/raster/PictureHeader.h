// PictureHeader: the size of a PNG or JPEG picture read from the start of its file,
// without decoding it, so that a picture too large to take can be refused before any
// memory is spent on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "frame/Types.h"

class PictureHeader {
 public:
  // The most pixels a picture may have to be imported: 100 megapixels (10000 x 10000),
  // which a project still saves and the canvas still draws in a few hundred megabytes.
  static constexpr int64_t kMaxImportPixels = 100'000'000;
  // How much of a file is read to find the size (a JPEG's size may follow its EXIF).
  static constexpr size_t kHeadBytes = 256 * 1024;

  // Width and height from the first bytes of a PNG or JPEG file; nothing when they are
  // not such a picture's start or the size is not among them.
  static std::optional<IPoint> Size(const uint8_t* data, size_t size);
  // The same for a file (its first kHeadBytes).
  static std::optional<IPoint> FileSize(const std::string& path);
};
