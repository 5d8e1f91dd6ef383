// Raster export: the document as a PNG, JPEG or WebP file at any scale. The document
// is rendered in horizontal strips of at most about ten million pixels, each handed to
// the format's row writer (RowWriter.h), so the memory needed stays bounded; WebP,
// encoded from one image, takes the whole image as one strip. The file is written
// beside its target and takes its place only when complete.
//
// Results in output/: a bool is true on success.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "frame/Types.h"

class AtomicFile;
class LxScene;
class RowWriter;

class RasterExport {
 public:
  // What the user interface supplies: the JPEG parameters dialog (false: Cancel), the
  // progress of a stripped export (percent), the busy cursor.
  struct Hooks {
    std::function<bool()> ask_jpeg;
    std::function<void(int percent)> progress;
    std::function<void(bool on)> busy;
  };

  int width = 0, height = 0;
  std::string path;
  int jpeg_quality = -1;  // 10..100 for this job; -1: the setting Jpeg/def_qual
  IRect r1;             // export rectangle at the scale
  uint32_t background = 0;

  // True when the file was written; false when cancelled or refused after a message
  // (the document and any existing file are untouched then). The type follows the
  // file name (ExportImageType.h).
  [[nodiscard]] bool SaveRaster(LxScene& scene, const std::string& path, float scale, const Hooks& hooks = {});
  // The same into held, which is left finished but not renamed over path: the caller
  // commits it (or abandons it) together with other files.
  [[nodiscard]] bool SaveRasterHeld(LxScene& scene, const std::string& path, float scale, const Hooks& hooks,
                                    AtomicFile& held);

  // Strips of a width x height export: w * h / 10,000,000 rounded half away, plus one.
  static int StripCount(int w, int h);
  // Rows [first, last) of strip e of n over height rows.
  static void StripRows(int height, int n, int e, int& first, int& last);

  static constexpr const char* kEmpty = "The design is empty: there is nothing to save.";
  static constexpr const char* kTooLarge =
      "Canvas resolution is too large for raster image. Please save as a vector file (SVG,EPS,PDF)";

 private:
  // Renders the strips into the writer and the file. 0 when written; kWriteFailed
  // when the encoder or a write failed (the disk is full, the folder went away); 1
  // when drawing failed after a reported check, the code that the checked call
  // "ExportLarge(scene,mw,imt,scale)" then reports.
  static constexpr int kWriteFailed = 2;
  int ExportLarge(LxScene& scene, RowWriter& writer, float scale, const Hooks& hooks, FILE* fp);
};
