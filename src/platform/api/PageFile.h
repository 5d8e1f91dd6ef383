// PageFile: a printed page drawn into an image and written to a file, for the
// printers that scripts and tests answer with (no real printer is involved).
#pragma once

#include <string>

#include "platform/api/Services.h"
#include "raster/SImage.h"

namespace plat {

class PageFile {
 public:
  // Draws the page (white, then the strips; opaque) into img and writes it to path as
  // PDF (pdf) or PNG; "" writes nothing.
  static PrintResult Render(const PrintPage& page, const PageDrawer& draw, const std::string& path, bool pdf,
                            SImage& img);
  // Writes an image as PNG (opaque pixels). Returns success.
  static bool WritePng(const std::string& path, const SImage& img);
};

}  // namespace plat
