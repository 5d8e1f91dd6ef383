// TmpScene: one design of the template library, a document root read from a template
// file, with what the template view needs of it: the aspect ratio of its export
// rectangle and its place in the view's grid.
#pragma once

#include <cstdint>

#include "scene/LxSceneHolder.h"

class TmpScene : public LxSceneHolder {
 public:
  float aspect = 1.0f;  // width / height of the export rectangle at scale 1
  IRect hit;            // the thumbnail's pixel rectangle, refreshed at every paint
  IRect block;          // column, row, column + width, row + height of its grid cells
  float ramp = 0;       // direction in radians of the thumbnail's background ramp

  // Brings the design up to date at scale 1 (checked "s->Update(m1,m1,m1)") and
  // takes the aspect ratio of its export rectangle.
  void Measure();
};
