// TmpScene: one design of the template library, a document root read from a template
// file, with what the template view needs of it: the aspect ratio of its export
// rectangle, its block of the view's grid and its thumbnail.
#pragma once

#include <cstdint>

#include "scene/LxSceneHolder.h"

class LxScene;
class SImage;

class TmpScene : public LxSceneHolder {
 public:
  // The view's geometry: the margin around the grid and the inset of a thumbnail in
  // its block, in pixels.
  static constexpr int kMargin = 10;
  static constexpr int kInset = 5;

  float aspect = 1.0f;  // width / height of the export rectangle at scale 1
  IRect hit;            // the thumbnail's pixel rectangle, refreshed at every paint
  IRect block;          // column, row, column + width, row + height of its grid cells
  float ramp = 0;       // direction in radians of the thumbnail's background ramp

  // Brings the design up to date at scale 1 (checked "s->Update(m1,m1,m1)") and
  // takes the aspect ratio of its export rectangle.
  void Measure();
  // The thumbnail's rectangle for the cell size and the scroll position pos (0 or
  // negative), each edge rounded half away from zero, stored as hit. width and height
  // receive the rectangle's size before rounding.
  void PlaceThumb(float cell, int pos, float* width = nullptr, float* height = nullptr);
  // Draws the design into si centred in the rectangle r, at three quarters of the
  // scale that fits it into the unrounded size width x height.
  void DrawThumb(SImage& si, const IRect& r, float width, float height);
  // Makes doc a copy of the template: top-level groups of fewer than two children are
  // dissolved first (in the template itself), the copy is scaled by (ui_scale + 1) / 2
  // and centred on the origin, and a white background becomes transparent.
  void ApplyTo(LxScene& doc, float ui_scale);
};
