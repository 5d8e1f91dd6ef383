// Saving for the web: the file in one of the web formats at a pixel-density multiplier,
// a PNG fallback beside a WebP file, and the HTML snippet that embeds the logo.
//
// Results in output/: a bool is true on success.
#pragma once

#include <string>

#include "output/RasterExport.h"

class LxScene;

class WebExport {
 public:
  // Formats, numbered in the dialog's order (no file or setting holds the numbers).
  enum class Format { kWebp = 0, kPng = 1, kSvg = 2, kJpeg = 3 };
  static const char* Extension(Format format);
  // The format that a file name asks for (its export image type, ExportImageType.h);
  // false for a name of none of the four.
  [[nodiscard]] static bool FormatFor(const std::string& path, Format& format);

  struct Result {
    std::string file;      // the saved file's name (with extension)
    std::string fallback;  // the PNG fallback's name (WebP only)
    int width = 0;         // display size: the saved size divided by the multiplier
    int height = 0;
    std::string code;      // the HTML snippet
    std::string note;      // the text shown under it
  };

  // Saves path in format at multiplier k (clamped to 1..4). False when a save was
  // cancelled or refused (after its message).
  [[nodiscard]] static bool Save(LxScene& scene, Format format, int k, const std::string& path, Result& result,
                                 const RasterExport::Hooks& hooks = {});
  // The fallback's path: path without its extension and dot, then "_fb.png".
  static std::string FallbackPath(const std::string& path);
  // The snippet and note for a saved raster file.
  static void Snippet(Format format, Result& r);
};
