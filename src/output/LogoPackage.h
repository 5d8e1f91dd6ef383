// The logo package: every file a finished logo is needed as, written in one step into
// one folder: the vector and print forms, a large transparent picture, the site and app
// icons (favicon.ico, icon-192/512, apple-touch-icon), a social avatar, the one-colour
// and reversed forms, the web manifest and a README naming each file and its use.
//
// Small pictures are drawn from the design at their own size, never scaled down from a
// large one, so thin strokes stay visible. A square picture of a design far from
// square shows its mark alone when a top-level object is named "mark".
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frame/HslColor.h"

class LxScene;
class SImage;

class LogoPackage {
 public:
  struct Options {
    std::string name = "logo";   // the stem of NAME.svg, NAME.png, ...
    bool background_set = false;  // else the design's background colour
    uint32_t background = 0xFFFFFF;  // 0x00RRGGBB behind the opaque pictures
    // Called before each file with the share done (0..100) and the file's name.
    std::function<void(int percent, const std::string& file)> progress;
  };

  // The files of a package, in writing order ("NAME" stands for the name).
  static const std::vector<std::string>& FileNames();

  // Writes the package of doc (left as it was) into folder, made when missing; each
  // file replaces its old copy only when complete, and nothing else in the folder is
  // touched. False after "File could not be saved: " + the path that failed (the files
  // written before it stay) or the message of an empty design.
  [[nodiscard]] bool Write(LxScene& doc, const std::string& folder, const Options& options);
  // The files written by the last Write, as paths.
  const std::vector<std::string>& Written() const { return written_; }

  // A name fit for a file: letters, digits, '.', '-' and '_' kept, the rest '-', no
  // leading dot; "logo" when nothing is left.
  static std::string SafeName(const std::string& name);
  // "#rrggbb" or "rrggbb" to 0x00RRGGBB.
  [[nodiscard]] static bool ParseColour(const std::string& text, uint32_t& rgb);
  // doc drawn into a new w x h image, transparent around, its export rectangle fitted
  // into box_w x box_h and centred. False for an empty design or a failed drawing.
  [[nodiscard]] static bool RenderFitted(LxScene& doc, int w, int h, double box_w, double box_h, SImage& out);

 private:
  std::vector<std::string> written_;
};
