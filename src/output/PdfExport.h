// The design as a one-page PDF file for printing. The page is the print size; the
// design's vector form (the same as its SVG file's, VectorLayout.h) is drawn onto a
// cairo PDF surface, so shapes and texts stay vector paths and print sharp at any
// size, while the effects are pictures drawn for the page at kPictureDpi or as near as
// kMaxPictureSide allows. The file is replaced atomically.
//
// Results in output/: a bool is true on success.
#pragma once

#include <string>

class LxScene;
class SImage;

class PdfExport {
 public:
  static constexpr double kPointsPerInch = 72;
  // The resolution the effects' pictures are drawn at on the page, and the bound on
  // the side of the whole design in those pictures' pixels.
  static constexpr double kPictureDpi = 300;
  static constexpr int kMaxPictureSide = 10000;

  // The design's print size: its export rectangle at scale 1 (the fixed canvas, or the
  // bounds of the objects) over the document's resolution, in inches. False for an
  // empty design (both sizes 0 then).
  [[nodiscard]] static bool PrintSize(LxScene& scene, double& width_in, double& height_in);

  // Writes the design on a page of width_in x height_in inches, which it fills (centred
  // with its proportions kept when the page's differ). False after a message: the empty
  // design's (RasterExport::kEmpty), a page size that is not positive and finite, or
  // "File could not be saved: " + path; the old file is left then.
  [[nodiscard]] static bool Save(LxScene& scene, const std::string& path, double width_in, double height_in);
  // The same at the design's print size.
  [[nodiscard]] static bool Save(LxScene& scene, const std::string& path);
  // The same document in memory (for a caller that packs it with other files).
  [[nodiscard]] static bool Bytes(LxScene& scene, double width_in, double height_in, std::string& out);

  // A page that is a picture printed at dpi (the page has the picture's size at that
  // resolution), as a printer receives it. False, without a message, when the picture
  // is empty or the file cannot be written (the caller reports it).
  [[nodiscard]] static bool SavePicture(const SImage& page, double dpi, const std::string& path);

  static constexpr const char* kBadSize = "The image size is invalid";
};
