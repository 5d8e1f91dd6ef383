// The Windows icon file (.ico) that browsers take as a site icon: a directory of
// images, each either an uncompressed 32-bit bitmap (what every reader takes, used for
// the small sizes) or a whole PNG file (smaller, for the larger sizes).
#pragma once

#include <cstdint>
#include <vector>

class SImage;

class IcoFile {
 public:
  struct Entry {
    const SImage* image = nullptr;  // premultiplied, at most 256 pixels a side
    bool png = false;               // stored as a PNG file instead of a bitmap
  };
  // The file's bytes; false when an image is missing, too large or does not encode.
  [[nodiscard]] static bool Encode(const std::vector<Entry>& entries, std::vector<uint8_t>& out);
  // A PNG file of img with its alpha (premultiplied pixels are made straight).
  [[nodiscard]] static bool EncodePng(const SImage& img, std::vector<uint8_t>& out);
};
