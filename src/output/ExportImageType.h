// The image types of an export, chosen by the end of the file name (case ignored):
// "jpg" or "jpeg", "png", "webp", "svg". PNG and WebP of a transparent document keep
// its alpha; JPEG is always composed over the background.
//
// No file or setting holds these values. The numbers of the raster types are the row
// conversions of SImage::ConvertRow (0 and 5 give straight red, green, blue, alpha;
// the others red, green, blue over the background).
#pragma once

#include <string>

enum class ExportImageType : int {
  kNone = -1,  // a name of none of these types
  kPngAlpha = 0,
  kPng = 1,
  kJpeg = 2,
  kWebpAlpha = 5,
  kWebp = 6,
  kSvg = 7,
};

// The type for a file name; the alpha variants of PNG and WebP when transparent.
[[nodiscard]] ExportImageType ExportImageTypeOf(const std::string& path, bool transparent);
// Whether the raster export writes the type (PNG, JPEG or WebP).
[[nodiscard]] bool IsRasterType(ExportImageType type);
