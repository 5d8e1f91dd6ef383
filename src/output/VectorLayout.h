// VectorLayout: a design laid out for a vector document (the SVG file, the PDF page).
// Every object is updated at the document's scale and moved so that the export
// rectangle begins at (0, 0); a design whose longest side would pass kMaxDrawnSide
// is drawn smaller and declares its full size, so that the pictures of the effects
// stay bounded in memory (a few hundred megabytes at most) while the paths stay exact.
#pragma once

#include "frame/Types.h"

class LxScene;
class VectorSink;

class VectorLayout {
 public:
  static constexpr int kMaxDrawnSide = 6144;

  // Lays the scene out at scale (1: the design's own pixels).
  VectorLayout(LxScene& scene, float scale);

  // The pixels the objects are drawn in, from (0, 0).
  int DrawnWidth() const { return drawn_.Width(); }
  int DrawnHeight() const { return drawn_.Height(); }
  // The size the document declares, in pixels at the asked scale.
  int ShownWidth() const { return shown_.Width(); }
  int ShownHeight() const { return shown_.Height(); }
  bool Reduced() const { return shown_.Width() != drawn_.Width() || shown_.Height() != drawn_.Height(); }

  // The background (unless the design is transparent) and every object, into sink.
  void Draw(VectorSink& sink);

 private:
  LxScene& scene_;
  IRect drawn_, shown_;
};
