// Raster export: the document as a PNG, JPEG or WebP file at any scale. PNG and JPEG
// are rendered and written in horizontal strips of at most about ten million pixels,
// so the memory needed stays bounded; WebP is encoded from one image. The file is
// written beside its target and takes its place only when complete.
#pragma once

#include <functional>
#include <string>

#include "frame/Types.h"

class LxScene;

class RasterExport {
 public:
  // What the user interface supplies: the JPEG parameters dialog (false: Cancel), the
  // progress of a stripped export (percent), the busy cursor.
  struct Hooks {
    std::function<bool()> ask_jpeg;
    std::function<void(int percent)> progress;
    std::function<void(bool on)> busy;
  };

  // Image types, as ConvertRow takes them.
  enum : int { kPngAlpha = 0, kPng = 1, kJpeg = 2, kWebpAlpha = 5, kWebp = 6 };

  int width = 0, height = 0;
  std::string path;
  int jpeg_quality = -1;  // 10..100 for this job; -1: the setting Jpeg/def_qual
  IRect r1;             // export rectangle at the scale
  uint32_t background = 0;

  // 0 when the file was written; 1 when cancelled or refused after a message (the
  // document and any existing file are untouched then).
  int SaveRaster(LxScene& scene, const std::string& path, float scale, const Hooks& hooks = {});

  // The image type for a file name, or -1 for an extension that is not an image's.
  static int TypeOf(const std::string& path, bool transparent);
  // Strips of a width x height export: w * h / 10,000,000 rounded half away, plus one.
  static int StripCount(int w, int h);
  // Rows [first, last) of strip e of n over height rows.
  static void StripRows(int height, int n, int e, int& first, int& last);

  static constexpr const char* kEmpty = "The design is empty: there is nothing to save.";
  static constexpr const char* kTooLarge =
      "Canvas resolution is too large for raster image. Please save as a vector file (SVG,EPS,PDF)";

 private:
  // 0 when written; kWriteFailed when the encoder or a write failed (the disk is
  // full, the folder went away); 1 when drawing failed after a reported check.
  static constexpr int kWriteFailed = 2;
  int ExportLarge(LxScene& scene, int imt, float scale, const Hooks& hooks, struct ExportTarget& out);
};
