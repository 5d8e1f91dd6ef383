// The whole design as an SVG file: the export rectangle at scale 1 (the fixed canvas,
// or the bounds of the objects), the background unless the document is transparent,
// then every object's vector form. The file is replaced atomically.
//
// Results in output/: a bool is true on success.
#pragma once

#include <string>

#include "output/VectorLayout.h"

class LxScene;
class SvgEx;

class SvgExport {
 public:
  // The longest side, in pixels, that the design is drawn at for the file (beyond it
  // the file declares its full size over a smaller drawing).
  static constexpr int kMaxDrawnSide = VectorLayout::kMaxDrawnSide;

  // True when the file was written; false after the writer's file message.
  [[nodiscard]] static bool Save(LxScene& scene, const std::string& path);
  // The same document as text, in memory (lines end in a line feed alone).
  static std::string Text(LxScene& scene);
  // The document drawn at scale: every coordinate and the pictures of the effects are
  // scale times those of Text (for a printed page, whose pictures need more pixels).
  static std::string Text(LxScene& scene, float scale);

 private:
  static void Build(LxScene& scene, SvgEx& svg, float scale = 1);
};
